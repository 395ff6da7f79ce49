#pragma once
#include <string_view>

// What the game and the score server agree on: the scripts, their query names and the markers
// of the text records they answer with.
namespace ScoreProtocol {

inline constexpr std::string_view ScriptFolder = "/scripts/";
inline constexpr std::string_view TopByScore = "karvo_getvalues_50_score.php";
inline constexpr std::string_view TopByKills = "karvo_getvalues_50_kills.php";
inline constexpr std::string_view PlaceByScore = "karvo_get_score_and_position_score.php";
inline constexpr std::string_view PlaceByKills = "karvo_get_score_and_position_kills.php";
inline constexpr std::string_view PlayerScore = "karvo_getvalue.php";
inline constexpr std::string_view PlayerWithKills = "karvo_getvalue_update.php";
inline constexpr std::string_view Submit = "karvo_setvalue_update.php";
// The video-confirmation switch sits at the root, not among the scripts.
inline constexpr std::string_view ConfirmSwitch = "/getvalue.php";

inline constexpr std::string_view FieldMarker = "[delim]";
inline constexpr std::string_view RecordMarker = "[endl]";
inline constexpr std::string_view BanMarker = "[BANNED]";

inline constexpr int TopCount = 50;

}
