#pragma once
#include "common/EnumName.h"

#include <span>

// The country of a PvP player, which selects a flag; stored by member name.
enum class Country {
    Britain = 0,
    Ukraine = 1,
    India = 2,
    Japan = 3,
    Mexico = 4,
    Portugal = 5,
    Poland = 6,
    Italy = 7,
    China = 8,
    Brazil = 9,
    Turkey = 10,
    Germany = 11,
    Korea = 12,
    SouthAfrica = 13,
    France = 14,
    USA = 15,
    Australia = 16,
    Canada = 17,
    Spain = 18,
};

std::span<const EnumName<Country>> EnumNamesOf(Country);
