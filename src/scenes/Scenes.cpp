/*
 * Gathers the registration of the scenes and the loading overlay in one call, then lets the two
 * notices follow the same world; no scene is built here directly.
 */
#include "scenes/Scenes.h"

#include "engine/core/World.h"
#include "scenes/AdsPanels.h"
#include "scenes/InitScene.h"
#include "scenes/MainScene.h"
#include "scenes/demo/DemoScene.h"
#include "ui/SetAsideNotice.h"
#include "ui/UnsavedNotice.h"

namespace Scenes {

void RegisterAll(World& world)
{
    world.RegisterScene(SceneNames::StartScene, InitScene::Build);
    AdsPanels::RegisterLoadingOverlay(world);
    MainScene::Register(world);
    DemoScene::Register(world);
    SetAsideNotice::Follow(world);
    UnsavedNotice::Follow(world);
}

}
