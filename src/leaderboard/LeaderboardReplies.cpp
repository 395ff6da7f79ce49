/*
 * Turns the server's marker-separated text into leaderboard rows. TopList cuts the body into
 * records, while Player takes it as a single one; both rely on Record, which matches the pieces by
 * position with the caller's field list. The pieces are views into the body, so it must outlive
 * the parsing, whereas the finished rows own copies of their strings.
 */
#include "leaderboard/LeaderboardReplies.h"

#include "scoreserver/ScoreProtocol.h"

#include <charconv>

namespace LeaderboardReplies {

namespace {
// n markers give n + 1 pieces, so the result is never empty: an empty text yields one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view marker)
{
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(marker)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + marker.size());
    }
    pieces.push_back(text);
    return pieces;
}

// Surrounding blanks (a server's closing newline) are no part of a number; anything else that
// is not a 32-bit decimal reads 0.
std::int32_t Number(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must stop at the very end: "12\r\n" reads 12 after the trimming, while "12a", "+5"
    // and the overflowing "3000000000" read 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Surplus pieces are ignored. Fields not asked for keep their defaults, so Place stays -1, by
// which LeaderboardUI::Load recognises a row without a place.
std::optional<LeaderboardData> Record(std::string_view record, std::span<const Field> fields)
{
    const std::vector<std::string_view> values = Split(record, ScoreProtocol::FieldMarker);
    if (values.size() < fields.size())
        return std::nullopt;
    LeaderboardData row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        switch (fields[i]) {
        case Field::DeviceID:
            row.DeviceID = values[i];
            break;
        case Field::UserName:
            row.UserName = values[i];
            break;
        case Field::Score:
            row.Score = Number(values[i]);
            break;
        case Field::Kills:
            row.Kills = Number(values[i]);
            break;
        case Field::Place:
            row.Place = Number(values[i]);
            break;
        }
    }
    return row;
}
}

std::vector<LeaderboardData> TopList(std::string_view body, std::span<const Field> fields)
{
    std::vector<std::string_view> records = Split(body, ScoreProtocol::RecordMarker);
    // Split returns at least one piece, so there is always one to drop; an empty body leaves no
    // records.
    records.pop_back();
    std::vector<LeaderboardData> rows;
    for (std::string_view record : records) {
        std::optional<LeaderboardData> row = Record(record, fields);
        if (!row)
            break;
        rows.push_back(std::move(*row));
    }
    return rows;
}

std::optional<LeaderboardData> Player(std::string_view body, std::span<const Field> fields)
{
    if (body.find(ScoreProtocol::FieldMarker) == std::string_view::npos)
        return std::nullopt;
    return Record(body, fields);
}

}
