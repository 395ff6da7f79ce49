/*
 * On start, clears the object's children and adds a child camera that stays disabled. It takes the
 * background colour set here and, if the object has a camera of its own, that camera's
 * orthographic size.
 */
#include "world/RenderReplacementShaderToTexture.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

void RenderReplacementShaderToTexture::Start()
{
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i)
        world().Destroy(gameObject->Child(i));
    renderTexture = targetTexture;

    GameObject* holder = world().CreateGameObject("Camera" + targetTexture, gameObject);
    camera = holder->AddComponent<Camera>();
    if (const Camera* own = gameObject->GetComponent<Camera>())
        camera->orthographicSize = own->orthographicSize;
    camera->backgroundColor = background;
    camera->SetEnabled(false);
}
