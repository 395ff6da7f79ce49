/*
 * Glides the main camera to the view of the current level and fades the map's areas by their
 * level's place in the order. The level's own camera serves only as a source of size, position and
 * rotation. The glide runs on over GlideSeconds, while the alphas change at once, even when the
 * level has no camera.
 */
#include "world/CameraTransitionBetweenLevels.h"

#include "battle/Area.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "progress/StaticUtilities.h"
#include "world/LevelSettings.h"
#include "world/MapSettings.h"

namespace {

// Only the alpha is touched, so the area keeps its colour; an area without a renderer is skipped.
void SetAreaAlpha(Area* area, float alpha)
{
    if (area->AreaRenderer)
        area->AreaRenderer->color.a = alpha;
}

}

void CameraTransitionBetweenLevels::Setup()
{
    if (!MainCamera || !Map || CurrentMap < 0 || CurrentMap >= static_cast<int>(Map->levelSettings.size()))
        return;
    LevelSettings* level = Map->levelSettings[CurrentMap];
    if (Camera* target = level->gameObject->GetComponentInChildren<Camera>(true)) {
        Transform& view = MainCamera->transform();
        // The starting view is copied before the glide, since blending from the camera's moving
        // values would compound at each step.
        const float startSize = MainCamera->orthographicSize;
        const glm::vec3 startPosition = view.position();
        const float startRotation = view.localEulerAngles.z;
        const float targetSize = target->orthographicSize;
        const glm::vec3 targetPosition = target->transform().position();
        const float targetRotation = target->transform().RotationZ();
        Camera* camera = MainCamera;
        StaticUtilities::TimedAction(this, GlideSeconds, [=](float t) {
            camera->orthographicSize = MathUtil::Lerp(startSize, targetSize, t);
            camera->transform().SetPosition(MathUtil::Lerp(startPosition, targetPosition, t));
            camera->transform().localEulerAngles.z = MathUtil::Lerp(startRotation, targetRotation, t);
        }, {}, {});
    }

    for (int i = 0; i < static_cast<int>(Map->levelSettings.size()); ++i) {
        // With CurrentMap 2, levels 0 and 1 get AlphaBefore, level 2 gets 1 and later ones
        // AlphaAfter.
        const float alpha = i < CurrentMap ? AlphaBefore : i == CurrentMap ? 1.0f : AlphaAfter;
        for (Area* area : Map->levelSettings[i]->Areas)
            SetAreaAlpha(area, alpha);
    }
    // Comes after the loop so that an area a later level also lists still ends up opaque.
    for (Area* area : level->Areas)
        SetAreaAlpha(area, 1.0f);
}
