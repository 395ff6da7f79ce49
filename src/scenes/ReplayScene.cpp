/*
 * Registers a builder that sets up a battle and drives it from a recorded replay. The builder
 * loads the world data, applies the replay's player, builds the battle, then attaches the replay
 * player, the computer sides and the opponents to it.
 */
#include "scenes/ReplayScene.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "online/ComputerSides.h"
#include "pvp/PVPManager.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplaySetup.h"
#include "replay/ReplayViewerLayout.h"
#include "replay/StepStartAction.h"
#include "scenes/BattleSceneBuilder.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <memory>

namespace ReplayScene {

void Register(World& world, Replay replay)
{
    // The builder keeps its own copy of the replay, because it can run after Register has
    // returned.
    world.RegisterScene(Name, [replay](World& built) {
        const WorldData* data = nullptr;
        try {
            data = &WorldDataLoader::Of(built);
        } catch (const WorldDataError& error) {
            Log::Error(std::string("[World] The world data cannot be loaded: ") + error.what());
            // Without world data nothing is built, and the scene stays empty.
            return;
        }
        ReplaySetup::ApplyPlayer(replay);
        // First in the tree: its orders fall at the start of a step, as the recorded input did.
        auto* player = built.CreateGameObject("ReplayPlayer")->AddComponent<ReplayPlayer>();
        const BattleSceneObjects scene = BattleSceneBuilder::Build(built, *data);
        player->Attach(*scene.gameplay, replay);
        online::ComputerSides::ForReplay(*scene.gameplay, *player, replay);
        scene.pvp->Players = ReplaySetup::Opponents(replay);
        ReplayViewerLayout::Build(built, *player);
        GameplayManager* gameplay = scene.gameplay;
        const bool pvp = replay.pvp;
        // Init is left to a system, after everything above is attached. It takes true for a
        // single-player replay and false for a PvP one.
        built.AddSystem(std::make_unique<StepStartAction>([gameplay, pvp] { gameplay->Init(!pvp); }));
    });
}

}
