#pragma once

class Button;
class GameObject;
class LeaderboardUI;
class PanelLeaderboardName;

// The online leaderboard screen and the nickname field on it, built hidden into a canvas, and
// the round button that opens it. Scene paths: Canvas/ButtonLeaderboard,
// Canvas/LeaderboardUI/Panel/{ButtonScore, ButtonKills, ButtonClose},
// Canvas/LeaderboardUI/Panel/PanelLeaderboardName/InputUserName.
namespace LeaderboardLayout {

struct Screen {
    LeaderboardUI* leaderboard = nullptr;
    PanelLeaderboardName* name = nullptr;
};

Screen Build(GameObject* canvas);
// A round button at the left edge, below the top bar, that shows the screen.
Button* OpenButton(GameObject* canvas, LeaderboardUI* screen);

}
