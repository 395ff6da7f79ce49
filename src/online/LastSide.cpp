/*
 * Decides a battle from two counts per group, areas held and units on the board, for groups 1 to
 * 4. Both queries count afresh from the board on each call, so the answer depends on nothing
 * remembered from earlier steps.
 */
#include "online/LastSide.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"

#include <utility>

namespace online {

namespace {

struct SideStrength {
    std::array<int, 5> areas{};
    std::array<int, 5> units{};

    explicit SideStrength(const GameplayManager& gameplay)
    {
        for (const Area* area : gameplay.Areas)
            if (area->GroupID >= 1 && area->GroupID <= 4)
                ++areas[static_cast<std::size_t>(area->GroupID)];
        for (const Unit* unit : gameplay.Units)
            if (unit->GroupID >= 1 && unit->GroupID <= 4)
                ++units[static_cast<std::size_t>(unit->GroupID)];
    }

    bool Stands(std::size_t group) const { return areas[group] > 0 || units[group] > 0; }
};

}

LastSide::Groups LastSide::Standing(const GameplayManager& gameplay)
{
    const SideStrength strength(gameplay);
    Groups standing{};
    for (std::size_t group = 1; group <= 4; ++group)
        standing[group] = strength.Stands(group);
    return standing;
}

std::optional<int> LastSide::Winner(const GameplayManager& gameplay, const Groups& playing)
{
    const SideStrength strength(gameplay);
    int sides = 0, people = 0;
    std::size_t best = 0;
    for (std::size_t group = 1; group <= 4; ++group) {
        if (!strength.Stands(group))
            continue;
        ++sides;
        // Adds only people whose side still stands, since fallen sides were skipped above.
        people += playing[group];
        // Pairs compare areas first and units only on equal areas: 3 areas with 2 units beat 2
        // areas with 50. A full tie keeps the lower group, which every game finds alike.
        if (best == 0 || std::pair(strength.areas[group], strength.units[group]) >
                             std::pair(strength.areas[best], strength.units[best]))
            best = group;
    }
    if (sides > 1 && people > 0)
        return std::nullopt;
    // With nothing standing, best is still 0, so the result is 0 and not an empty optional.
    return static_cast<int>(best);
}

void LastSide::End(GameplayManager& gameplay, int winner)
{
    // The board's own ending keeps what follows a battle (the HUD, the record, the clearing) as
    // in any other; group 1's win is the win of its side.
    if (winner == 1)
        gameplay.OnGameWin();
    else
        gameplay.OnGameLost();
}

}
