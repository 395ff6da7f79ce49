#pragma once
#include <string>

class AnimFlyCoins;
class GameObject;
class RectTransform;
class Sprite;
class TextCurrency;

// Eight coin or crystal icons that fly from a reward to the balance label it lands in. Made
// under the reward so they draw above the screen they cross.
namespace FlyingIconsLayout {

AnimFlyCoins* Build(GameObject* parent, const std::string& name, const Sprite& icon, RectTransform* from,
                    TextCurrency* to, float iconSize);

}
