/*
 * Sets up the campaign battle when the main scene is built. The world data is loaded first, the
 * battle objects are built from it, and a hidden result label and the loop that drives the levels
 * are added last. If loading throws, the error is logged and nothing else is created.
 */
#include "scenes/battle/BattleScenes.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "common/SceneNames.h"
#include "scenes/battle/BattleSceneBuilder.h"
#include "scenes/battle/BattleTemplates.h"
#include "scenes/battle/CampaignLoop.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

namespace {

constexpr float ResultTextSize = 1.4f;

void BuildCampaignBattle(World& world)
{
    const WorldData* data = nullptr;
    try {
        data = &WorldDataLoader::Of(world);
    } catch (const WorldDataError& error) {
        Log::Error(std::string("[World] The world data cannot be loaded: ") + error.what());
        return;
    }
    const BattleSceneObjects scene = BattleSceneBuilder::Build(world, *data);

    GameObject* result = world.CreateGameObject("TextResult");
    TextLabel* label = result->AddComponent<TextLabel>();
    label->size = ResultTextSize;
    label->sortingLayerName = BattleTemplates::LayerArrow;
    result->SetActive(false);

    CampaignLoop* loop = world.CreateGameObject("CampaignLoop")->AddComponent<CampaignLoop>();
    // CampaignLoop::Start subscribes to Gameplay at once, so the reference has to be in place
    // before Start runs.
    loop->Gameplay = scene.gameplay;
    loop->WorldController = scene.mapSettings;
    loop->TextResult = label;
}

}

void RegisterBattleScenes(World& world) { world.RegisterScene(SceneNames::MainScene, BuildCampaignBattle); }
