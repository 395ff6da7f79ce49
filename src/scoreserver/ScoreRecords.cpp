/*
 * Builds the plain-text answers from score rows: Join puts the field marker between fields, and
 * each public function picks the fields and their order for one kind of answer.
 */
#include "scoreserver/ScoreRecords.h"

#include "scoreserver/ScoreProtocol.h"

#include <initializer_list>

namespace ScoreRecords {

namespace {
std::string Join(std::initializer_list<std::string> fields)
{
    std::string record;
    bool first = true;
    for (const std::string& field : fields) {
        if (!first)
            record += ScoreProtocol::FieldMarker;
        record += field;
        first = false;
    }
    return record;
}
}

std::string TopList(const std::vector<ScoreRow>& rows, Ranking ranking)
{
    std::string body;
    // A row of device a, name Ann and value 700 adds a[delim]Ann[delim]700[endl]; no rows give an
    // empty body.
    for (const ScoreRow& row : rows)
        body += Join({row.deviceId, row.userName, std::to_string(row.Value(ranking))}) +
                std::string(ScoreProtocol::RecordMarker);
    return body;
}

std::string PlayerWithPlace(const std::string& deviceId, const std::optional<ScoreRow>& row, Ranking ranking, int place)
{
    // The requested id is echoed, since there is no row to take it from, and the place argument is
    // ignored.
    if (!row)
        return Join({deviceId, "", "0", "0"});
    return Join({row->deviceId, row->userName, std::to_string(row->Value(ranking)), std::to_string(place)});
}

std::string PlayerScore(const std::optional<ScoreRow>& row)
{
    return row ? Join({row->deviceId, row->userName, std::to_string(row->score)}) : "";
}

std::string PlayerWithKills(const std::optional<ScoreRow>& row)
{
    return row ? Join({row->deviceId, row->userName, std::to_string(row->score), std::to_string(row->kills)}) : "";
}

}
