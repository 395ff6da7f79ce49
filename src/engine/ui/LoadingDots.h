#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>
#include <vector>

class Image;

// Three dots that swell one after the other while something is on its way. They run on the
// unscaled clock, so they move while the game is paused.
class LoadingDots : public Component {
public:
    static constexpr float CycleSeconds = 1.2f;

    // Makes the dots in the element's rectangle, spread across it.
    static LoadingDots* Create(GameObject* parent, const std::string& name, const Color& color, float dotSize);

    void Update() override;

private:
    std::vector<Image*> dots;
    float elapsed = 0.0f;
};
