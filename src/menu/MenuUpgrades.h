#pragma once
#include "progress/UpgradeKind.h"

class Button;
class ButtonListeners;
class Menu;
class ReferenceVisitor;
class Text;

// The menu's row of three upgrades (units, spawn, profit): each card shows its level and the
// price of the next one, sells it for coins, or for a video once per battle when the coins do
// not reach. A level bought here is stored with the progress and felt in the next battle.
class MenuUpgrades {
public:
    Button* ButtonUpgradeUnitsBuy = nullptr;
    Button* ButtonUpgradeSpawnBuy = nullptr;
    Button* ButtonUpgradeProfitBuy = nullptr;
    Button* ButtonUpgradeUnitsVideo = nullptr;
    Button* ButtonUpgradeSpawnVideo = nullptr;
    Button* ButtonUpgradeProfitVideo = nullptr;
    Text* TextUpgradeUnitsLevel = nullptr;
    Text* TextUpgradeSpawnLevel = nullptr;
    Text* TextUpgradeProfitLevel = nullptr;

    explicit MenuUpgrades(Menu& menu) : menu(menu) { }

    // The six buttons call the menu's upgrade operations.
    void Wire(ButtonListeners& listeners);
    // The coin price of the next level, or its video when the coins do not reach.
    void Buy(UpgradeKind kind);
    // A video level, once per battle: its flag is cleared when the video is watched.
    void Video(UpgradeKind kind);
    // Each card's level, its price (or that it is at the top) and which of its buttons work.
    void Refresh();
    void References(ReferenceVisitor& v);

private:
    struct Card {
        Button* buy;
        Button* video;
        Text* level;
    };
    Card CardOf(UpgradeKind kind) const;
    void LevelUp(UpgradeKind kind);

    Menu& menu;
};
