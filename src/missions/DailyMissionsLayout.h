#pragma once

class GameObject;
class TextCurrency;
class UIPanelDailyMissions;

// The daily missions panel "PanelMissions": the countdown, the points bar with its six chests,
// the ten mission rows, the pop-up of a locked chest and the payout view of a ready one. The
// card leaves the currency bar above it in sight, since a chest pays into it. Built hidden.
namespace DailyMissionsLayout {

// The balance labels a chest's coins and crystals fly to and are counted up in.
struct Balances {
    TextCurrency* Coins = nullptr;
    TextCurrency* Crystals = nullptr;
};

UIPanelDailyMissions* Build(GameObject* canvas, const Balances& balances);

}
