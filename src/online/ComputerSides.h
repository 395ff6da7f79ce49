#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "replay/Replay.h"

#include <vector>

class AIEnemy;
class GameplayManager;
class ReplayPlayer;

namespace online {

// Which sides of an online battle the enemy computer plays: every side nobody plays, from the
// start, and a person's side from the step its player left. The scene's controllers play groups
// 2 to 4; the first group's is made here (on a child, switched off until needed). Made after the
// battle's scene, so every game, and every replay of the battle, runs the controllers in the same
// order. Destroyed, it gives the scene's controllers back to the next battle.
class ComputerSides : public Component {
public:
    GameplayManager* Gameplay = nullptr;
    // Cleared when this goes, for an owner that may outlive it (a battle ended by the scene's end).
    ComputerSides** Holder = nullptr;

    void Attach(GameplayManager& gameplay);
    // Once the battle is set up: the computer stops playing these groups.
    void PeoplePlay(const std::vector<int>& groups);
    void TakeOver(int group);
    // For a replay of an online battle (one with people), made after the battle's scene: its
    // people play as recorded, then the computer from the step each left. Nothing otherwise.
    static void ForReplay(GameplayManager& gameplay, ReplayPlayer& player, const Replay& replay);
    // Every controller as an ordinary battle wants it; the first group's off.
    void Release();

    void OnDestroy() override;
    void References(ReferenceVisitor& v) override;

private:
    AIEnemy* ComputerOf(int group) const;

    AIEnemy* firstGroup = nullptr;
    Event<bool>::Token startToken = 0;
    class ReplayTakeovers* takeovers = nullptr;
};

}
