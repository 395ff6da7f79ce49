#pragma once

// League ids; the saved game keeps the value as a number, higher is better.
enum class PVPLeague {
    NONE = 0,
    Bronze3 = 1,
    Bronze2 = 2,
    Bronze1 = 3,
    Silver3 = 4,
    Silver2 = 5,
    Silver1 = 6,
    Gold3 = 7,
    Gold2 = 8,
    Gold1 = 9,
    Diamond3 = 10,
    Diamond2 = 11,
    Diamond1 = 12,
    GrandMaster = 13,
};
