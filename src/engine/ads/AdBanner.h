#pragma once
#include "engine/core/Component.h"

class AdNetwork;
class GameObject;

// The strip at the bottom of the screen where the shown banner appears once it has loaded. It
// takes the pointer only over itself. Scene path: "AdBanner/Strip".
class AdBanner : public Component {
public:
    // A phone's standard banner, 320 x 50 points, on a frame 360 points wide.
    static constexpr float Height = 150.0f;

    static AdBanner* Create(World& world, AdNetwork& network);

    GameObject* Strip = nullptr;

    void LateUpdate() override;

private:
    void Build();
    AdNetwork* network = nullptr;
};
