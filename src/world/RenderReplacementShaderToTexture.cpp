#include "world/RenderReplacementShaderToTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <cmath>

void RenderReplacementShaderToTexture::Start()
{
    World& world = World::Current();
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i)
        world.Destroy(gameObject->Child(i));

    const Camera* own = gameObject->GetComponent<Camera>();
    if (!own)
        return;
    const glm::vec2 pixels = own->ViewSize() * own->PixelsPerUnit();
    renderTexture = {static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)),
                     renderTextureDepth, renderTextureFormat, filterMode};

    GameObject* object = world.CreateGameObject("Camera" + targetTexture, gameObject);
    camera = object->AddComponent<Camera>();
    camera->orthographicSize = own->orthographicSize;
    camera->backgroundColor = cameraClearFlags == ClearFlags::SolidColor ? background : own->backgroundColor;
    camera->SetEnabled(false);
}
