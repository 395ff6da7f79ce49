#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "replay/BattleSubscription.h"
#include "replay/Replay.h"

#include <cstddef>
#include <optional>
#include <string>

class GameplayManager;

// Plays a replay's orders into a battle: it sets the battle's generator as the battle is set up
// to where the recording found it, gives each order in the step it was given in, starts a PvP battle where its
// countdown ended, and at the end hashes the board as the recorder did. Made before the battle's scene, so its Update
// runs first in a step, where the player's input was applied when it was recorded.
class ReplayPlayer : public Component {
public:
    GameplayManager* Gameplay = nullptr;

    void Attach(GameplayManager& gameplay, Replay replay);
    const Replay& Played() const { return replay; }
    std::uint64_t Steps() const { return steps; }
    // Once the battle is decided or left.
    const std::optional<ReplayEnd>& Ended() const { return ended; }

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { events.Release(); }
    void References(ReferenceVisitor& v) override;

private:
    void Finish(const char* result);

    Replay replay;
    std::uint64_t steps = 0;
    std::size_t next = 0;
    bool started = false;
    std::optional<ReplayEnd> ended;
    BattleSubscription events;
};
