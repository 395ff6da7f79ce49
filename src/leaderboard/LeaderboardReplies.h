#pragma once
#include "leaderboard/LeaderboardData.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Reads the score server's text records. Pure functions of the body, whatever it holds.
namespace LeaderboardReplies {

enum class Field { DeviceID, UserName, Score, Kills, Place };

// The fields of each reply, in order.
inline constexpr Field TopByScore[] = {Field::DeviceID, Field::UserName, Field::Score};
inline constexpr Field TopByKills[] = {Field::DeviceID, Field::UserName, Field::Kills};
inline constexpr Field PlayerByScore[] = {Field::DeviceID, Field::UserName, Field::Score, Field::Place};
inline constexpr Field PlayerByKills[] = {Field::DeviceID, Field::UserName, Field::Kills, Field::Place};
inline constexpr Field PlayerScore[] = {Field::DeviceID, Field::UserName, Field::Score};
inline constexpr Field PlayerWithKills[] = {Field::DeviceID, Field::UserName, Field::Score, Field::Kills};

// Every piece before the last "[endl]" is a record; the piece after it is not read. A record
// with fewer fields than asked ends the list there.
std::vector<LeaderboardData> TopList(std::string_view body, std::span<const Field> fields);
// One record, or nothing when the body has no "[delim]" or too few fields.
std::optional<LeaderboardData> Player(std::string_view body, std::span<const Field> fields);

}
