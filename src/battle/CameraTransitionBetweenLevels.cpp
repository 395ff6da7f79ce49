/*
 * Moves the view to the current level of a map and sets how strongly each level's areas show.
 * Setup starts a timed glide from where the camera stands to the level's own camera placement,
 * then applies the alphas at once. Map and CurrentMap have to be set before the call; with no map
 * or an index out of range nothing happens.
 */
#include "battle/CameraTransitionBetweenLevels.h"

#include "battle/Area.h"
#include "battle/MapSettings.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "world/LevelSettings.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace {

// The normalised linear blend of two rotations, the short way round.
glm::quat Nlerp(glm::quat from, glm::quat to, float t)
{
    // A quaternion and its negative are the same rotation; when the dot product is negative,
    // flipping one makes the blend take the shorter arc.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

} // namespace

void CameraTransitionBetweenLevels::Setup()
{
    if (!Map || CurrentMap < 0 || CurrentMap >= static_cast<int>(Map->levelSettings.size()))
        return;
    LevelSettings* level = Map->levelSettings[static_cast<std::size_t>(CurrentMap)];

    Camera* target = level->gameObject->GetComponentInChildren<Camera>(true);
    if (MainCamera && target) {
        Camera* view = MainCamera;
        const float startSize = view->orthographicSize;
        const float targetSize = target->orthographicSize;
        const glm::vec3 startPosition = view->transform().position();
        const glm::vec3 targetPosition = target->transform().position();
        // Both ends are read once, before the glide, so every step blends between fixed values and
        // not from a camera already moved. The step holds the view by pointer, so that camera has
        // to outlive the glide.
        const glm::quat startRotation(glm::radians(view->transform().localEulerAngles));
        const glm::quat targetRotation(glm::radians(target->transform().localEulerAngles));
        StaticUtilities::TimedAction(this, GlideSeconds,
                                     [=](float progress) {
                                         const float t = std::clamp(progress, 0.0f, 1.0f);
                                         view->orthographicSize = startSize + (targetSize - startSize) * t;
                                         view->transform().SetPosition(startPosition +
                                                                       (targetPosition - startPosition) * t);
                                         view->transform().localEulerAngles =
                                             glm::degrees(glm::eulerAngles(Nlerp(startRotation, targetRotation, t)));
                                     },
                                     {}, {});
    }

    // The dimming does not wait for the glide.
    for (int i = 0; i < static_cast<int>(Map->levelSettings.size()); ++i) {
        // With CurrentMap 2 of four levels, levels 0 and 1 get AlphaBefore, 2 gets AlphaCurrent
        // and 3 gets AlphaAfter.
        const float alpha = i < CurrentMap ? AlphaBefore : i == CurrentMap ? AlphaCurrent : AlphaAfter;
        for (Area* area : Map->levelSettings[static_cast<std::size_t>(i)]->Areas)
            area->SetShapeAlpha(alpha);
    }
    // An area listed in several levels keeps the alpha of the last one visited, so the current
    // level's areas are set once more to have the final say.
    for (Area* area : level->Areas)
        area->SetShapeAlpha(AlphaCurrent);
}
