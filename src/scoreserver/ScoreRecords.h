#pragma once
#include "scoreserver/ScoreRow.h"

#include <optional>
#include <string>
#include <vector>

// The text records the scripts answer with: fields joined by "[delim]"; in a top list every
// record ends with "[endl]", a single record has no end marker.
namespace ScoreRecords {

// device, name, value[endl] for every row, in the given order.
std::string TopList(const std::vector<ScoreRow>& rows, Ranking ranking);
// device, name, value, place. A device without a row answers with an empty name, value 0 and
// place 0, so that a reader can tell "not ranked" from "no answer".
std::string PlayerWithPlace(const std::string& deviceId, const std::optional<ScoreRow>& row, Ranking ranking,
                            int place);
// device, name, score; empty when there is no row.
std::string PlayerScore(const std::optional<ScoreRow>& row);
// device, name, score, kills; empty when there is no row.
std::string PlayerWithKills(const std::optional<ScoreRow>& row);

}
