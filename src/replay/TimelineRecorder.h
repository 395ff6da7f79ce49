#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "replay/BattleSubscription.h"
#include "replay/StrengthTimeline.h"

#include <vector>

class Area;
class GameplayManager;

// Writes the strength timeline of each battle its GameplayManager plays: a sample of every side
// each second of battle time, each change of an area's owner, the player's orders, each side's fallen units. Raises
// Recorded when the battle is decided or left.
class TimelineRecorder : public Component {
public:
    GameplayManager* Gameplay = nullptr;

    Event<const StrengthTimeline&> Recorded;

    void Attach(GameplayManager& gameplay);
    const StrengthTimeline& Current() const { return timeline; }

    void LateUpdate() override;
    void OnApplicationQuit() override { End(); }
    void OnDestroy() override;
    void References(ReferenceVisitor& v) override;

private:
    void Begin();
    void Sample();
    void End();
    void Fell(int group);

    StrengthTimeline timeline;
    bool recording = false;
    double elapsed = 0.0;
    std::vector<int> owners; // each area's owner at the last step
    BattleSubscription events;
    Event<int>::Token fellToken = 0;
};
