#pragma once

class GameObject;
class UIPanelShop;

// The shop panel "PanelShop": the free crystals and coins packs (a video button, or the
// countdown while the pack cools down) and the two one-time link rewards. Built hidden.
namespace ShopLayout {

UIPanelShop* Build(GameObject* canvas);

}
