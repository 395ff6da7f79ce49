/*
 * Copies the position and orthographic size of the level's camera onto the view camera. A null
 * level, placement or view camera leaves the view as it was.
 */
#include "world/MainCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void MainCamera::Init(const LevelSettings* levelSettings)
{
    const ::Camera* placement = levelSettings ? levelSettings->CameraForLevel : nullptr;
    if (!Camera || !placement)
        return;
    Camera->transform().localPosition = placement->transform().position();
    Camera->orthographicSize = placement->orthographicSize;
}
