#pragma once

// Kinds of owner in the level data; the group ids on areas and units do not use it.
enum class AreaType {
    Player = 0,
    AI1 = 1,
    AI2 = 2,
    AI3 = 3,
    Neutral = 4,
};
