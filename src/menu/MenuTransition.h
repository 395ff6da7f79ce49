#pragma once
#include "engine/core/Routine.h"

#include <optional>

#include <glm/vec3.hpp>

class CanvasGroup;
class Menu;
class RectTransform;
class ReferenceVisitor;

// The passage between the menu and a battle: the menu and battle canvases fade over a second,
// and the view glides in half a second between the menu's view and the level. The menu's view
// frames the level to be played in the space its layout leaves free (RectLevelFrame), at the
// zoom of the whole map unless the level needs more room. Its routines run on the menu, so Play
// stops them all at once.
class MenuTransition {
public:
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float CameraMoveSeconds = 0.5f;
    // Every level of the first stretch is reported to the funnel, then every fifth.
    static constexpr int FunnelEveryLevelBelow = 15;
    static constexpr int FunnelLevelStep = 5;

    // The free space of the menu's layout, between its top bar, its side columns and its
    // upgrade row.
    RectTransform* RectLevelFrame = nullptr;

    explicit MenuTransition(Menu& menu) : menu(menu) { }

    // Whether starting this campaign level (0-based) is a funnel step.
    static bool IsFunnelLevel(int level);

    // Fades the menu canvas in or out; a new fade replaces one still under way.
    void FadeMenu(bool show);
    // Fades the battle canvas in or out; a new fade replaces one still under way.
    void FadeHud(bool show);
    // Glides the view from where it is to the current level's camera, or to the menu's view.
    void MoveCamera(bool toLevel);
    // Puts the view at the menu's view at once.
    void PlaceAtMap();
    void References(ReferenceVisitor& v);

private:
    struct View {
        glm::vec3 position;
        float size;
    };
    // The current level's camera, and the menu's view of it; nothing when the world lacks them.
    static std::optional<View> LevelView();
    std::optional<View> MenuView() const;
    static void PlaceView(const View& from, const View& to, float t);

    // Fades a canvas in (activating it first) or out (deactivating it at the end).
    Routine Fade(CanvasGroup* canvas, bool show);

    Menu& menu;
    RoutineHandle menuFade;
    RoutineHandle hudFade;
    RoutineHandle cameraMove;
};
