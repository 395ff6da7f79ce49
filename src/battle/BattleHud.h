#pragma once

// What the battle tells the screen layer over it: the opening countdown of a PvP match, the end
// of a battle, and leaving a battle for the menu. The HUD implements it; a battle without a HUD
// (the simulation) runs without these calls.
class BattleHud {
public:
    virtual ~BattleHud() = default;
    // Holds the battle inactive for the countdown and starts it at the end.
    virtual void StartPVPLevelCountDown() = 0;
    virtual void OnWin() = 0;
    virtual void OnLose() = 0;
    virtual void Close() = 0;
};
