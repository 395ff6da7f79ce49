#pragma once
#include "engine/core/Singletone.h"

#include <vector>

#include <glm/vec2.hpp>

class Area;
class SpriteRenderer;

// The keys' hand on the battle map: a ring on one area that the arrow keys move to the nearest
// area in their direction and Tab (Shift+Tab back) steps over the player's own areas. Space or
// Return on one of the player's areas picks it; the next press on another area sends its
// garrison there as a drag's release would, and a press on the picked area itself lets it go.
// While picking, the drag's arrow and forecast run from the picked area to the ring. The ring
// shows from the first key and goes at a press of the pointer or at the battle's end.
class AreaCursor : public Singletone<AreaCursor> {
public:
    SpriteRenderer* Ring = nullptr; // white, in the player's colour while an area is picked
    Area* Current = nullptr;
    Area* Picked = nullptr;

    // Lets a pick go (Escape, the gamepad's B); false when nothing was picked.
    bool CancelPick();

    void Update() override;
    void References(ReferenceVisitor& v) override { v.Ref("Ring", Ring); }

private:
    std::vector<Area*> OwnAreas() const;
    void Move(glm::vec2 direction);
    void Cycle(int by);
    void Press();
    void Clear();
    void ShowPick();

    bool shown = false;
};
