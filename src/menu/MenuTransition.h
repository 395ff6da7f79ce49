#pragma once
#include "engine/core/Routine.h"

class Camera;
class CanvasGroup;
class Menu;

// The passage between the menu and a battle: the menu and battle canvases fade over a second,
// and the view glides in half a second between the world map and the level. Its routines run
// on the menu, so Play stops them all at once.
class MenuTransition {
public:
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float CameraMoveSeconds = 0.5f;
    // Every level of the first stretch is reported to the funnel, then every fifth.
    static constexpr int FunnelEveryLevelBelow = 15;
    static constexpr int FunnelLevelStep = 5;

    explicit MenuTransition(Menu& menu) : menu(menu) { }

    // Whether starting this campaign level (0-based) is a funnel step.
    static bool IsFunnelLevel(int level);

    // Fades the menu canvas in or out; a new fade replaces one still under way.
    void FadeMenu(bool show);
    // Fades the battle canvas in or out; a new fade replaces one still under way.
    void FadeHud(bool show);
    // Glides the view between the current map's camera and its current level's camera.
    void MoveCamera(bool toLevel);
    // Puts the view at the current map's camera at once.
    void PlaceAtMap();

private:
    // Fades a canvas in (activating it first) or out (deactivating it at the end).
    Routine Fade(CanvasGroup* canvas, bool show);

    Menu& menu;
    RoutineHandle menuFade;
    RoutineHandle hudFade;
    RoutineHandle cameraMove;
};
