#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "replay/BattleSubscription.h"
#include "replay/Replay.h"

#include <optional>

class Area;
class GameplayManager;

// Records every battle its GameplayManager plays: it notes the battle's generator as the battle
// is set up, the start (level, heroes, upgrades), each order of the player's side with its
// step, and at the end the result and a hash of the board. Steps are counted in LateUpdate, so an
// order given during a step carries the number of steps played before it.
class ReplayRecorder : public Component {
public:
    GameplayManager* Gameplay = nullptr;
    // The length of the world's steps when a battle is set up outside a step (a simulation).
    float StepSeconds = 1.0f / 60.0f;

    // Raised with each finished replay, decided or left.
    Event<const Replay&> Recorded;

    // Listens to the battles of that manager from now on.
    void Attach(GameplayManager& gameplay);
    bool Recording() const { return current.has_value(); }
    // The battle under way; nothing between battles.
    const std::optional<Replay>& Current() const { return current; }

    void Update() override;
    void LateUpdate() override;
    // A battle under way when the program quits was left.
    void OnApplicationQuit() override { End("left"); }
    void OnDestroy() override { events.Release(); }
    void References(ReferenceVisitor& v) override;

private:
    void Begin();
    void Order(const Area* from, const Area* to);
    void End(const char* result);
    void NoteActive(std::uint64_t fromNextStep);

    std::optional<Replay> current;
    bool activeSeen = false;
    BattleSubscription events;
};
