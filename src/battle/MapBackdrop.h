#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

class Camera;

// The sea around a map: the view clears to it while its map is the one shown (only the map in
// play is active).
class MapBackdrop : public Component {
public:
    Color Sea;
    Camera* View = nullptr;

    void Update() override;

    void References(ReferenceVisitor& v) override { v.Ref("View", View); }
};
