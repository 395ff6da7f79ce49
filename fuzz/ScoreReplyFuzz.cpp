// Score server replies: any body gives a list or nothing, whichever fields are asked for.
#include "leaderboard/LeaderboardReplies.h"

#include <cstdint>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace LeaderboardReplies;
    if (size == 0)
        return 0;
    static const std::span<const Field> layouts[] = {TopByScore,    TopByKills,  PlayerByScore,
                                                     PlayerByKills, PlayerScore, PlayerWithKills};
    const std::span<const Field> fields = layouts[data[0] % std::size(layouts)];
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    TopList(body, fields);
    Player(body, fields);
    return 0;
}
