#pragma once

class GameObject;
class PVPLeaderboard;
class TextCurrency;

// The league table "PanelPVPLeaderboard" (league badge and name, six rows "Row0".."Row5", the
// progress text) and the promotion panel "PanelNewLeague" over it, whose reward flies to the
// menu's balances. Built hidden.
namespace LeagueTableLayout {

PVPLeaderboard* Build(GameObject* canvas, TextCurrency* coins, TextCurrency* crystals);

}
