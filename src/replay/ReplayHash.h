#pragma once
#include <cstdint>

class GameplayManager;

// A fingerprint of a battle's board (each area's owner and count, each walking unit's side and
// place) and of its length: two runs of a replay that end with the same one played the same.
class ReplayHash {
public:
    static std::uint64_t Of(const GameplayManager& gameplay, std::uint64_t steps);
};
