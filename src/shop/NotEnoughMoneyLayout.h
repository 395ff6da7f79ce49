#pragma once

class GameObject;
class UIPanelNotEnoughMoney;

// The pop-up "PanelNotEnoughMoney": coins for a video, or the way to the shop. Built hidden.
namespace NotEnoughMoneyLayout {

UIPanelNotEnoughMoney* Build(GameObject* canvas);

}
