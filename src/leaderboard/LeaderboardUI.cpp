/*
 * Runs the leaderboard screen while it is shown. OnEnable and the tab buttons lead to Setup, which
 * stops what is running and starts Load; Load starts two server reads, polls the shared
 * Leaderboard until both have landed and then has ShowRows fill the prepared row items. The reads
 * are routines of this component, so StopAllRoutines ends them together with Load. playerIndex
 * carries the player's position from ShowRows to the scrolling at the end of Load.
 */
#include "leaderboard/LeaderboardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "leaderboard/Leaderboard.h"
#include "leaderboard/LeaderboardRows.h"
#include "leaderboard/LeaderboardUIItem.h"
#include "leaderboard/LocalBoardReset.h"
#include "progress/Progress.h"

#include <algorithm>

void LeaderboardUI::OnEnable()
{
    // The tokens are kept so that OnDisable removes exactly these listeners; otherwise each
    // reopening would add another set and one click would run several times.
    wired = {{ButtonScore, ButtonScore->onClick.AddListener([this] { OnButtonScoreClick(); })},
             {ButtonKills, ButtonKills->onClick.AddListener([this] { OnButtonKillsClick(); })},
             {ButtonClose, ButtonClose->onClick.AddListener([this] { gameObject->SetActive(false); })}};
    ShowBoardReset();
    Setup();
}

void LeaderboardUI::ShowBoardReset()
{
    const LocalBoardReset* reset = world().Service<LocalBoardReset>();
    ObjBoardReset->SetActive(reset != nullptr);
    if (reset)
        TextBoardReset->text = "The score board on this computer was damaged and starts again empty. The old one is "
                               "kept as " +
                               reset->keptAs.filename().string() + " in the data folder.";
}

void LeaderboardUI::OnDisable()
{
    for (const auto& [button, token] : wired)
        button->onClick.RemoveListener(token);
    wired.clear();
}

void LeaderboardUI::OnButtonScoreClick()
{
    // A click on the tab already open must not restart its load.
    if (IsScore)
        return;
    IsScore = true;
    Setup();
}

void LeaderboardUI::OnButtonKillsClick()
{
    if (!IsScore)
        return;
    IsScore = false;
    Setup();
}

void LeaderboardUI::Setup()
{
    ObjScoreActive->SetActive(IsScore);
    ObjScore->SetActive(IsScore);
    ObjKillsActive->SetActive(!IsScore);
    ObjKills->SetActive(!IsScore);
    ButtonScore->interactable = !IsScore;
    ButtonKills->interactable = IsScore;
    // The reads of the other tab go too: an answer landing after the switch would show its
    // list under this tab's header.
    StopAllRoutines();
    StartRoutine(Load(IsScore));
}

Routine LeaderboardUI::Load(bool byScore)
{
    const Reachability* reachability = world().Service<Reachability>();
    // A missing service counts as offline. Nothing retries from here: the next attempt comes with
    // the next Setup.
    if (!reachability || !reachability->IsReachable()) {
        ObjLoaded->SetActive(false);
        ObjLoader->SetActive(false);
        ObjNotLoaded->SetActive(true);
        co_return;
    }
    ObjLoader->SetActive(true);
    ObjLoaded->SetActive(false);
    ObjNotLoaded->SetActive(false);

    Leaderboard& board = *Leaderboard::Instance();
    // Cleared before the reads start, or rows left from the last load would satisfy landed() at
    // once. The list counter is noted before them too, so that any change means a new answer.
    board.UsersData.clear();
    board.PlayerData.reset();
    const std::string device = board.ThisDevice();
    const int listsBefore = board.TopListsRead;
    StartRoutine(byScore ? board.GetTopScores_Score() : board.GetTopScores_Kills());
    StartRoutine(byScore ? board.GetPlayerScoreAndPlace_Score(device) : board.GetPlayerScoreAndPlace_Kills(device));

    float shown = 0.0f;
    // The player's row must come from the place read (the nickname load sets one without a
    // place), and an empty top list that did arrive ends the wait too (a server nobody has
    // scored on yet): the player's own row then stands alone.
    const auto landed = [&] {
        return board.PlayerData && board.PlayerData->Place != -1 &&
               (!board.UsersData.empty() || board.TopListsRead != listsBefore);
    };
    for (int dots = 1; !landed(); co_await NextFrame{}) {
        shown += world().time.deltaTime;
        if (shown >= LoaderStepSeconds) {
            shown = 0.0f;
            // Cycles through 1, 2, 3 and back: 3 % 3 + 1 = 1.
            dots = dots % 3 + 1;
        }
        if (TextLoader)
            TextLoader->text = std::string(static_cast<std::size_t>(dots), '.');
    }
    ShowRows(byScore);

    co_await NextFrame{};
    ObjLoader->SetActive(false);
    ObjLoaded->SetActive(true);
    // The list was inactive until now, so its layout is brought up to date before the scroll
    // position is set, and again afterwards to apply that position.
    Canvas::ForceUpdateCanvases();
    // Row 0 gives 1, the top; row 25 gives 0.5; row 50 gives 0, the bottom. The cast keeps this
    // from being an integer division.
    Scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(playerIndex) / LeaderboardRows::TopCount);
    Canvas::ForceUpdateCanvases();
}

// PlayerData must be set, which Load ensures by waiting for it. All items are hidden first because
// the previous list may have been longer.
void LeaderboardUI::ShowRows(bool byScore)
{
    Leaderboard& board = *Leaderboard::Instance();
    const LeaderboardRows arranged =
        LeaderboardRows::Arrange(board.UsersData, *board.PlayerData, byScore, Progress::game().UserName);
    for (LeaderboardUIItem* item : Items)
        item->gameObject->SetActive(false);
    // A server that sends more than the rows we have shows what fits.
    const std::size_t shown = std::min(arranged.rows.size(), Items.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const LeaderboardRows::Row& row = arranged.rows[i];
        Items[i]->Setup(row.label, row.name, row.value, row.isPlayer);
        Items[i]->gameObject->SetActive(true);
    }
    playerIndex = arranged.playerIndex;
}
