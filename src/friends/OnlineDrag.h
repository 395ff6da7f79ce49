#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

#include <cstdint>
#include <glm/vec3.hpp>

class Area;
class GameplayManager;
namespace online {
class LockstepBattle;
}

// The player's drags in an online battle. A layer over the whole board, under the battle's
// buttons, takes the presses before the board does: a drag starts on an area of the player's own
// side, whichever group that is in the room, and its release goes to the relay as an order, which
// every game carries out two turns later. So that the wait does not show, the arrow stays on its
// target until the order's turn has been played.
class OnlineDrag : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // The longest the arrow waits on its target, for a turn that is slow to come.
    static constexpr float HoldSeconds = 1.5f;

    GameplayManager* Gameplay = nullptr;
    // The battle under way; none between battles.
    online::LockstepBattle* Battle = nullptr;
    // The orders the player gave in this battle.
    int OrdersGiven = 0;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override;
    void References(ReferenceVisitor& v) override;

private:
    bool Own(const Area* area) const;
    // The active area under that screen point and the point on the board; none off the areas.
    Area* AreaAt(glm::vec2 screen, glm::vec3& point) const;
    void FollowPointer();
    void HoldOrder();
    void Drop();

    Area* from = nullptr;
    Area* over = nullptr;
    Area* orderFrom = nullptr; // the order on its way, its arrow still shown
    Area* orderTo = nullptr;
    std::uint32_t orderTurn = 0; // played once the battle is past this turn
    double orderSince = 0.0;
};
