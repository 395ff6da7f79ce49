#include "replay/ReplayRecorder.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "progress/PVP_UserData.h"
#include "progress/Progress.h"
#include "replay/ReplayHash.h"

#include <algorithm>

namespace {

int IndexOf(const GameplayManager& gameplay, const Area* area)
{
    const auto found = std::find(gameplay.Areas.begin(), gameplay.Areas.end(), area);
    return found == gameplay.Areas.end() ? -1 : static_cast<int>(found - gameplay.Areas.begin());
}

}

void ReplayRecorder::Attach(GameplayManager& gameplay)
{
    Gameplay = &gameplay;
    events.Listen(gameplay, {[this] { Begin(); }, [this](Area* from, Area* to) { Order(from, to); },
                             [this](bool won) { End(won ? "won" : "lost"); }, [this] { End("left"); }});
}

void ReplayRecorder::Begin()
{
    const Progress::Game& game = Progress::game();
    Replay replay;
    replay.program = TERRITORIES_VERSION;
    replay.pvp = !GameplayManager::IS_SINGLE_PLAYER;
    replay.level = game.CurrentLevel;
    replay.league = game.PVPLeagueID;
    // The generator goes on as it was (a recorded battle plays as an unrecorded one); its state
    // is what the replay starts from.
    replay.seed = Random::Global().GetState();
    // Set up during a step (the menu's button), the battle goes on in steps of that length.
    replay.step = Time::unscaledDeltaTime() > 0.0f ? Time::unscaledDeltaTime() : StepSeconds;
    replay.hero = game.CurrentCharacterID;
    replay.heroLevel = game.CurrentCharacterLevel();
    replay.colour = game.IdColor;
    replay.upgradeUnits = game.UpgradeUnits;
    replay.upgradeSpawn = game.UpgradeSpawn;
    replay.upgradeProfit = game.UpgradeProfit;
    if (replay.pvp && Gameplay->Roster.PVPPlayers)
        for (const PVP_UserData& opponent : *Gameplay->Roster.PVPPlayers)
            replay.opponents.push_back({opponent.CharacterID.value_or(""), opponent.CharacterLevel, opponent.ColorID});
    current = std::move(replay);
    activeSeen = false;
}

void ReplayRecorder::Order(const Area* from, const Area* to)
{
    if (!current)
        return;
    const int source = IndexOf(*Gameplay, from), target = IndexOf(*Gameplay, to);
    if (source >= 0 && target >= 0)
        current->orders.push_back({current->steps, source, target});
}

// A replay starts a PvP battle at the start of a step. Seen here, the battle was active before
// this step's Updates (set between steps, as a simulation does).
void ReplayRecorder::Update() { NoteActive(0); }

void ReplayRecorder::LateUpdate()
{
    if (!current)
        return;
    // Seen only now, the countdown's routine ended it after the Updates: the next step is the
    // first the battle plays.
    NoteActive(1);
    if (Time::deltaTime() > 0.0f)
        ++current->steps;
}

void ReplayRecorder::NoteActive(std::uint64_t fromNextStep)
{
    if (current && current->pvp && !activeSeen && Gameplay->IsGameActive) {
        activeSeen = true;
        current->activeStep = current->steps + fromNextStep;
    }
}

void ReplayRecorder::End(const char* result)
{
    if (!current)
        return;
    Replay replay = std::move(*current);
    current.reset();
    if (replay.pvp)
        replay.level = Gameplay->CurrentPVPLevelIndex;
    replay.result = result;
    replay.hash = ReplayHash::Of(*Gameplay, replay.steps);
    Recorded.Invoke(replay);
}

void ReplayRecorder::References(ReferenceVisitor& v) { v.Ref("Gameplay", Gameplay); }
