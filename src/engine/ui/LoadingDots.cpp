/*
 * Builds a row of three circles and animates their scale and opacity from one shared clock, each
 * dot reading it with its own phase offset.
 */
#include "engine/ui/LoadingDots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <cmath>
#include <numbers>

LoadingDots* LoadingDots::Create(GameObject* parent, const std::string& name, const Color& color, float dotSize)
{
    RectTransform* row = UIFactory::CreateRect(parent, name);
    row->sizeDelta = {dotSize * 5.0f, dotSize * 1.5f};
    auto* dots = row->gameObject->AddComponent<LoadingDots>();
    for (int i = 0; i < 3; ++i) {
        Image* dot = UIFactory::CreateCircle(row->gameObject, "Dot" + std::to_string(i), color, dotSize);
        dot->raycastTarget = false;
        // Centres the dots around the middle: a dotSize of 20 gives offsets of -36, 0 and 36.
        dot->rectTransform().Place({0.5f, 0.5f}, {(i - 1) * dotSize * 1.8f, 0.0f}, {dotSize, dotSize});
        dots->dots.push_back(dot);
    }
    // Gives the dots their staggered look before the first regular update.
    dots->Update();
    return dots;
}

void LoadingDots::Update()
{
    // Wrapping at a full cycle is invisible, as the cosine repeats there, and keeps the float
    // small.
    elapsed = std::fmod(elapsed + Time::unscaledDeltaTime(), CycleSeconds);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Each dot peaks a third of a cycle after the one before it.
        const float phase = elapsed / CycleSeconds - static_cast<float>(i) / static_cast<float>(dots.size());
        // Runs from 0 to 1 and peaks at whole phases: at 0.4 of 1.2 seconds the second dot has
        // phase 0 and is largest.
        const float swell = 0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase);
        dots[i]->transform().localScale = glm::vec3(0.6f + 0.4f * swell, 0.6f + 0.4f * swell, 1.0f);
        dots[i]->color.a = 0.45f + 0.55f * swell;
    }
}
