#include "scenes/InitController.h"

#include "engine/core/World.h"
#include "common/SceneNames.h"
#include "services/Analytics.h"

void InitController::Start() { StartRoutine(LoadMainScene()); }

Routine InitController::LoadMainScene()
{
    co_await Seconds{SecondsBeforeMainScene};
    Analytics::LogFunnel(Analytics::StartUpFunnelStep);
    world().LoadScene(SceneNames::MainScene);
}
