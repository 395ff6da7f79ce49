#pragma once

class Button;
class GameObject;
class LeaderboardUI;
class PanelLeaderboardName;

// The online leaderboard screen and the nickname field on it, built hidden into a canvas, and
// the round button that opens it. Scene paths under the canvas: LeaderboardUI/Panel/{ButtonScore,
// ButtonKills, ButtonClose}, LeaderboardUI/Panel/PanelLeaderboardName/InputUserName; the button
// is ButtonLeaderboard under the parent it is given.
namespace LeaderboardLayout {

struct Screen {
    LeaderboardUI* leaderboard = nullptr;
    PanelLeaderboardName* name = nullptr;
};

Screen Build(GameObject* canvas);
// The button that shows the screen, 140 x 140 near the parent's top-left corner until the
// caller places it.
Button* OpenButton(GameObject* canvas, LeaderboardUI* screen);

}
