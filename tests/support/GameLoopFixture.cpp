/*
 * Puts the game loop over the battle scene. The constructor registers a store in the scratch
 * folder, and BuildGame then builds the level, audio, haptics, HUD and menu and links them. Press
 * looks its button up in that scene, so BuildGame comes first.
 */
#include "support/GameLoopFixture.h"

#include "battle/GameplayManager.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/HUD.h"
#include "hud/HudLayout.h"
#include "menu/Menu.h"
#include "menu/MenuLayout.h"
#include "services/AudioManager.h"
#include "services/Vibrate.h"

#include <memory>

GameLoopFixture::GameLoopFixture(std::uint32_t seed) : BattleFixture(seed)
{
    world.log.SetEcho(false);
    store = &world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
}

std::vector<Area*> GameLoopFixture::BuildGame(const std::vector<AreaPlacement>& areas)
{
    std::vector<Area*> built = BuildLevel(areas);
    world.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    world.CreateGameObject("Vibrate")->AddComponent<Vibrate>();
    hud = HudLayout::Build(world);
    gameplay->HUD = hud;
    menu = MenuLayout::Build(world);
    menu->CanvasHUD = hud->gameObject->GetComponent<CanvasGroup>();
    hud->Menu = menu;
    menu->gameObject->SetActive(true);
    // Stepped only after the links above are set, so these frames already find the HUD and the
    // menu.
    Run(2 * Dt);
    return built;
}

void GameLoopFixture::Press(const char* path)
{
    ASSERT_NE(world.Find(path), nullptr) << path;
    Input::SimulateTap(path);
    world.Step(Dt);
}
