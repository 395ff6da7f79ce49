/*
 * Stages the search for a match: saved progress fills the first card, then a routine reveals the
 * generated opponents in random order and finally calls Menu_. Update runs beside that routine and
 * hides the panel when the offline watch fires.
 */
#include "pvp/PVPMatchMakingPanel.h"

#include "common/StaticUtilities.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "progress/Progress.h"
#include "pvp/PVPManager.h"
#include "pvp/PVPMatchMakingUnit.h"
#include "pvp/PVPNoInternet.h"

void PVPMatchMakingPanel::OnEnable()
{
    for (PVPMatchMakingUnit* card : Units)
        card->SetWaiting();
    // Must follow the reset above, which would otherwise wipe the player's card back to waiting.
    SetupPlayerCard();
    StartRoutine(Loading());
}

void PVPMatchMakingPanel::SetupPlayerCard()
{
    if (Units.empty())
        return;
    const Progress::Game& game = Progress::game();
    Units[0]->Setup(game.UserName, game.CurrentCharacterID, game.CurrentCharacterLevel(), game.IdColor,
                    static_cast<int>(Country::Ukraine));
    Units[0]->SetPlayer();
}

Routine PVPMatchMakingPanel::Loading()
{
    // A copy, so the erasing below leaves the list PVPManager keeps for the battle whole.
    std::vector<PVP_UserData> waiting = PVPManager::Instance()->GenerateUsersForMatch();
    int found = 0;
    while (!waiting.empty()) {
        co_await Seconds{Random::Global().Range(PauseMin, PauseMax)};
        const int pick = Random::Global().Range(0, static_cast<int>(waiting.size()));
        const PVP_UserData opponent = waiting[pick];
        waiting.erase(waiting.begin() + pick);
        // Counted before use because card 0 is the player's; opponents beyond the last card are
        // drawn but not shown.
        ++found;
        if (found < static_cast<int>(Units.size()))
            Units[found]->Setup(opponent.Name.value_or(""), opponent.CharacterID.value_or(""), opponent.CharacterLevel,
                                opponent.ColorID, static_cast<int>(opponent.Country));
    }
    co_await Seconds{StartDelay};
    Hide();
    if (Menu_)
        Menu_(false);
}

void PVPMatchMakingPanel::Update()
{
    if (offline.Step(world(), Time::deltaTime())) {
        Hide();
        PVPNoInternet::Instance()->Show();
    }
}
