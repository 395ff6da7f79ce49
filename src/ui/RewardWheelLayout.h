#pragma once
#include <glm/vec2.hpp>

class GameObject;
class RandomRewardScroller;
class TextCurrency;

// The reward wheel "RandomRewardScroller": a row of five cells out of eight (coins and crystals
// of three sizes each), the burst over the winner and the coins and crystals that fly to the
// two balance labels. Its owner places it and adds the spin button.
namespace RewardWheelLayout {

constexpr glm::vec2 Size{960.0f, 250.0f};

RandomRewardScroller* Build(GameObject* parent, glm::vec2 topLeft, TextCurrency* coins, TextCurrency* crystals);

}
