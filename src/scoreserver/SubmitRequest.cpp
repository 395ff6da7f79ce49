/*
 * Turns the query fields into a ScoreRow, or into the text of the first problem found, checking
 * device id, name, score and kills in that order. Bad input is answered with a returned string,
 * not an exception. Accepted texts go into the row unchanged.
 */
#include "scoreserver/SubmitRequest.h"

#include "scoreserver/PrintableText.h"
#include "scoreserver/ScoreProtocol.h"
#include "scoreserver/WellFormedUtf8.h"

#include <charconv>

namespace {
using Rule = std::string (*)(std::u32string_view);

// The problem with a text field, empty when it is fine.
std::string TextProblem(std::string_view field, const std::optional<std::string>& value, std::size_t maxLength,
                        Rule rule)
{
    if (!value || value->empty())
        return std::string(field) + " is missing";
    const std::optional<std::u32string> points = WellFormedUtf8::Decode(*value);
    if (!points)
        return std::string(field) + " is not UTF-8";
    // The limit counts code points, not bytes: 32 times "é" is 64 bytes and still fits a limit of
    // 32.
    if (points->size() > maxLength)
        return std::string(field) + " is longer than " + std::to_string(maxLength) + " characters";
    // A ban marker let through here would also freeze the name, since SqliteScoreStore keeps a
    // stored name that contains it.
    for (std::string_view marker : {ScoreProtocol::FieldMarker, ScoreProtocol::RecordMarker, ScoreProtocol::BanMarker})
        if (value->find(marker) != std::string::npos)
            return std::string(field) + " contains " + std::string(marker);
    // The rule returns the end of a sentence, and the field name goes in front of it.
    if (std::string problem = rule(*points); !problem.empty())
        return std::string(field) + " " + problem;
    return "";
}

std::optional<std::int32_t> Integer(const std::optional<std::string>& value)
{
    if (!value)
        return std::nullopt;
    std::int32_t number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    // The number must fill the whole text: "-5" passes, while "+5", " 5", "12a" and 2147483648 are
    // refused.
    if (value->empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}
}

std::variant<ScoreRow, std::string> SubmitRequest::Read(const Lookup& query)
{
    const std::optional<std::string> device = query("deviceid");
    const std::optional<std::string> name = query("username");
    if (std::string problem = TextProblem("deviceid", device, MaxDeviceIdLength, PrintableText::ControlProblem);
        !problem.empty())
        return problem;
    if (std::string problem = TextProblem("username", name, MaxNameLength, PrintableText::NameProblem);
        !problem.empty())
        return problem;
    const std::optional<std::int32_t> score = Integer(query("score"));
    const std::optional<std::int32_t> kills = Integer(query("kills"));
    if (!score)
        return std::string("score is not a 32-bit integer");
    if (!kills)
        return std::string("kills is not a 32-bit integer");
    // The checks above have returned for each absent field, so all four optionals hold a value.
    return ScoreRow{*device, *name, *score, *kills};
}
