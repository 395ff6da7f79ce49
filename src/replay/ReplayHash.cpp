#include "replay/ReplayHash.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace {

// FNV-1a, 64 bits: small, and the same on every machine.
class Fnv {
public:
    void Add(std::int64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xffu;
            hash *= 0x100000001b3ull;
        }
    }
    std::uint64_t hash = 0xcbf29ce484222325ull;
};

}

std::uint64_t ReplayHash::Of(const GameplayManager& gameplay, std::uint64_t steps)
{
    Fnv fnv;
    fnv.Add(static_cast<std::int64_t>(steps));
    for (const Area* area : gameplay.Areas) {
        fnv.Add(area->GroupID);
        fnv.Add(area->UnitsCount);
    }
    for (const Unit* unit : gameplay.Units) {
        const glm::vec3 at = unit->transform().position();
        fnv.Add(unit->GroupID);
        // To a hundredth of a world unit: the place, not the last bit of its arithmetic.
        fnv.Add(std::llround(at.x * 100.0f));
        fnv.Add(std::llround(at.y * 100.0f));
    }
    return fnv.hash;
}
