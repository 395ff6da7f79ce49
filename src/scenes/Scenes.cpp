#include "scenes/Scenes.h"

#include "engine/core/World.h"
#include "scenes/demo/DemoScene.h"

namespace Scenes {

void RegisterAll(World& world)
{
    // The start scene hands over to the main scene once the start-up services exist.
    world.RegisterScene(StartScene, [](World& w) { w.LoadScene(MainScene); });
    world.RegisterScene(MainScene, [](World&) {});
    DemoScene::Register(world);
}

}
