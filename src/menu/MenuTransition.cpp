#include "menu/MenuTransition.h"

#include "battle/GameplayManager.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menu/Menu.h"
#include "progress/Progress.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"

#include <algorithm>

namespace {

// The level cameras frame their level for an upright 9:16 view.
constexpr float LevelViewAspect = 9.0f / 16.0f;

Camera* GameView() { return GameplayManager::Instance()->GameCamera; }

}

std::optional<MenuTransition::View> MenuTransition::LevelView()
{
    const LevelSettings* level =
        MapsManager::Instance()->Level(GameplayManager::CurentLevelMap(), GameplayManager::CurrentMapLevelIndex());
    if (!level || !level->CameraForLevel)
        return std::nullopt;
    return View{level->CameraForLevel->transform().position(), level->CameraForLevel->orthographicSize};
}

std::optional<MenuTransition::View> MenuTransition::MenuView() const
{
    const std::optional<View> level = LevelView();
    const MapsManager* maps = MapsManager::Instance();
    const int map = GameplayManager::CurentLevelMap();
    const Camera* whole =
        map < static_cast<int>(maps->Maps.size()) && maps->Maps[map] ? maps->Maps[map]->CameraMap : nullptr;
    const Camera* view = GameView();
    const Canvas* canvas = menu.CanvasMenu ? menu.CanvasMenu->gameObject->GetComponent<Canvas>() : nullptr;
    if (!level || !whole || !view || !canvas || !RectLevelFrame)
        return std::nullopt;
    const glm::vec2 screen = canvas->size();
    const Rect frame = RectLevelFrame->CanvasBounds();
    if (frame.width <= 0 || frame.height <= 0)
        return std::nullopt;
    // As large as the whole map's view, larger when the level would not fit the frame.
    const float fitHeight = level->size * screen.y / frame.height;
    const float fitWidth = level->size * LevelViewAspect / view->aspect() * screen.x / frame.width;
    const float size = std::max({whole->orthographicSize, fitHeight, fitWidth});
    // The view moves so that the level's centre lands on the frame's centre (canvas y is down).
    const float unitsPerCanvas = 2.0f * size / screen.y;
    const glm::vec2 shift = (frame.center() - screen * 0.5f) * unitsPerCanvas;
    return View{level->position - glm::vec3(shift.x, -shift.y, 0.0f), size};
}

void MenuTransition::PlaceView(const View& from, const View& to, float t)
{
    Camera* view = GameView();
    if (!view)
        return;
    // Lerp clamps: the last step of a timed action may pass 1.
    view->transform().localPosition = MathUtil::Lerp(from.position, to.position, t);
    view->orthographicSize = MathUtil::Lerp(from.size, to.size, t);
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
    const Camera* view = GameView();
    const std::optional<View> to = toLevel ? LevelView() : MenuView();
    if (!view || !to)
        return;
    // Into a battle from the menu's view (the battle's set-up has already put the view at its
    // level); back from wherever the battle left it, a campaign level or a PvP one.
    const View here{view->transform().localPosition, view->orthographicSize};
    const View from = toLevel ? MenuView().value_or(here) : here;
    menu.StopRoutine(cameraMove);
    if (Progress::settings().IsReduceMotion) {
        PlaceView(from, *to, 1.0f);
        return;
    }
    cameraMove = StaticUtilities::TimedAction(&menu, CameraMoveSeconds,
                                              [this, from, to = *to](float t) { PlaceView(from, to, t); }, {}, {});
}

void MenuTransition::PlaceAtMap()
{
    if (const std::optional<View> at = MenuView())
        PlaceView(*at, *at, 1.0f);
}

void MenuTransition::References(ReferenceVisitor& v) { v.Ref("RectLevelFrame", RectLevelFrame); }
