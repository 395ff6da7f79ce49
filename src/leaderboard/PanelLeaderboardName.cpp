/*
 * Shows the player's nickname in an input field and submits edits to it. ShowName runs on every
 * enable and again when the load begun in Start answers, so it must be repeatable; OnEndEdit
 * stores a new name and sends it.
 */
#include "leaderboard/PanelLeaderboardName.h"

#include "engine/render/Utf8.h"
#include "engine/ui/InputField.h"
#include "leaderboard/Leaderboard.h"
#include "progress/Progress.h"
#include "scoreserver/ScoreProtocol.h"

namespace {
bool IsBanned(const std::string& name) { return name.find(ScoreProtocol::BanMarker) != std::string::npos; }
}

void PanelLeaderboardName::Start()
{
    // On this panel rather than on the leaderboard, so that the answer never reaches a panel
    // that is gone.
    Leaderboard& board = *Leaderboard::Instance();
    StartRoutine(board.LoadNickCoroutine(board.ThisDevice(), [this](const std::string&) { ShowName(); }));
}

void PanelLeaderboardName::OnEnable() { ShowName(); }

void PanelLeaderboardName::ShowName()
{
    const std::string& loaded = Leaderboard::LoadedNickName;
    InputUserName->SetTextWithoutNotify(loaded == Leaderboard::EmptyNickName ? Progress::game().UserName : loaded);
    if (IsBanned(loaded)) {
        InputUserName->interactable = false;
        return;
    }
    // Without this, each run of ShowName would add a listener and one edit would be submitted
    // several times.
    InputUserName->onEndEdit.RemoveAllListeners();
    InputUserName->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
}

void PanelLeaderboardName::OnEndEdit(const std::string& text)
{
    // The ban is checked here too, because a listener added before a banned name arrived is still
    // attached.
    if (Utf8::IsBlank(text) || IsBanned(Leaderboard::LoadedNickName)) {
        InputUserName->SetTextWithoutNotify(Progress::game().UserName);
        return;
    }
    Leaderboard::LoadedNickName = text;
    // SaveUserScore takes the name from the progress, so this must come first.
    Progress::game().UserName = text;
    Leaderboard::Instance()->SaveUserScore();
}
