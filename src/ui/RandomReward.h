#pragma once

// What one cell of the reward wheel pays.
enum class RandomReward {
    Coins100 = 0,
    Coins150 = 1,
    Coins200 = 2,
    Gems5 = 3,
    Gems10 = 4,
    Gems15 = 5,
};

inline bool IsCrystalReward(RandomReward reward) { return reward >= RandomReward::Gems5; }

// Coins or crystals, as IsCrystalReward says.
inline int RewardAmount(RandomReward reward)
{
    switch (reward) {
    case RandomReward::Coins100:
        return 100;
    case RandomReward::Coins150:
        return 150;
    case RandomReward::Coins200:
        return 200;
    case RandomReward::Gems5:
        return 5;
    case RandomReward::Gems10:
        return 10;
    case RandomReward::Gems15:
        return 15;
    }
    return 0;
}
