#include "menu/MenuTransition.h"

#include "battle/GameplayManager.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/Menu.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"

#include <algorithm>

namespace {

// The current map's whole-map camera and its current level's camera, when the world has both.
struct CameraPair {
    const Camera* big = nullptr;
    const Camera* small = nullptr;
};

CameraPair CurrentCameras()
{
    const MapsManager* maps = MapsManager::Instance();
    const int map = GameplayManager::CurentLevelMap();
    CameraPair pair;
    if (map < static_cast<int>(maps->Maps.size()) && maps->Maps[map])
        pair.big = maps->Maps[map]->CameraMap;
    if (const LevelSettings* level = maps->Level(map, GameplayManager::CurrentMapLevelIndex()))
        pair.small = level->CameraForLevel;
    return pair;
}

void PlaceView(const Camera& from, const Camera& to, float t)
{
    Camera* view = GameplayManager::Instance()->GameCamera;
    if (!view)
        return;
    // Lerp clamps: the last step of a timed action may pass 1.
    view->transform().localPosition = MathUtil::Lerp(from.transform().position(), to.transform().position(), t);
    view->orthographicSize = MathUtil::Lerp(from.orthographicSize, to.orthographicSize, t);
}

}

bool MenuTransition::IsFunnelLevel(int level)
{
    const int number = level + 1;
    return number < FunnelEveryLevelBelow || number % FunnelLevelStep == 0;
}

void MenuTransition::FadeMenu(bool show)
{
    // A fade still under way would otherwise finish after this one, and hide a menu being shown.
    menu.StopRoutine(menuFade);
    menuFade = menu.StartRoutine(Fade(menu.CanvasMenu, show));
}

void MenuTransition::FadeHud(bool show)
{
    menu.StopRoutine(hudFade);
    hudFade = menu.StartRoutine(Fade(menu.CanvasHUD, show));
}

Routine MenuTransition::Fade(CanvasGroup* canvas, bool show)
{
    if (!canvas)
        co_return;
    const float from = show ? 0.0f : 1.0f;
    const float to = show ? 1.0f : 0.0f;
    if (show)
        canvas->gameObject->SetActive(true);
    canvas->alpha = from;
    float elapsed = 0.0f;
    while (elapsed <= FadeSeconds) {
        elapsed += Time::deltaTime();
        canvas->alpha = MathUtil::Lerp(from, to, std::min(elapsed / FadeSeconds, 1.0f));
        co_await NextFrame{};
    }
    if (!show)
        canvas->gameObject->SetActive(false);
    // Play stays locked until the battle screen is fully in.
    if (show && canvas == menu.CanvasHUD && menu.ButtonPlay)
        menu.ButtonPlay->interactable = true;
}

void MenuTransition::MoveCamera(bool toLevel)
{
    const CameraPair cameras = CurrentCameras();
    if (!cameras.big || !cameras.small)
        return;
    const Camera& from = toLevel ? *cameras.big : *cameras.small;
    const Camera& to = toLevel ? *cameras.small : *cameras.big;
    menu.StopRoutine(cameraMove);
    cameraMove = StaticUtilities::TimedAction(&menu, CameraMoveSeconds,
                                              [&from, &to](float t) { PlaceView(from, to, t); }, {}, {});
}

void MenuTransition::PlaceAtMap()
{
    const CameraPair cameras = CurrentCameras();
    if (cameras.big)
        PlaceView(*cameras.big, *cameras.big, 1.0f);
}
