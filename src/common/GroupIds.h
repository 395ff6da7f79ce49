#pragma once

// The owners of areas and units. Tables indexed by group id have Slots entries.
namespace GroupIds {

inline constexpr int Neutral = 0;
inline constexpr int Player = 1;
inline constexpr int FirstEnemy = 2;
inline constexpr int LastEnemy = 4;
inline constexpr int EnemyCount = LastEnemy - FirstEnemy + 1;
inline constexpr int Slots = 7;

}
