/*
 * Splits a world file into lines of tokens and converts single tokens on request. NextLine must
 * return true before a token is read, since Keyword takes the front of the token list without a
 * check. Conversions fetch their text through Token, so a value missing from the line fails there
 * before it is parsed. Errors end in FailAt, which puts the file and line in front of the message.
 */
#include "world/WorldTextReader.h"

#include "world/WorldDataError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

// Only a reference to the stream is kept, so the stream must outlive the reader.
WorldTextReader::WorldTextReader(std::istream& in, std::string fileName) : in(in), fileName(std::move(fileName)) { }

bool WorldTextReader::NextLine()
{
    std::string line;
    while (std::getline(in, line)) {
        // Skipped lines count too, so errors show the number an editor shows.
        ++lineNumber;
        tokens.clear();
        std::istringstream words(line);
        for (std::string word; words >> word;)
            tokens.push_back(word);
        // Only the first token can start a comment; a '#' further along is data, as in a colour
        // value.
        if (!tokens.empty() && tokens.front().front() != '#')
            return true;
    }
    tokens.clear();
    return false;
}

const std::string& WorldTextReader::Token(std::size_t index) const
{
    if (index >= tokens.size())
        Fail("'" + Keyword() + "' needs more values");
    return tokens[index];
}

void WorldTextReader::FailAt(int line, const std::string& message) const
{
    throw WorldDataError(fileName + ":" + std::to_string(line) + ": " + message);
}

void WorldTextReader::ExpectTokens(std::size_t min, std::size_t max) const
{
    if (tokens.size() >= min && tokens.size() <= max)
        return;
    // The limits include the keyword but the message counts values only: with limits 2 and 2, a
    // line of three tokens reports "takes 1 values, found 2".
    std::string expected = min == max        ? std::to_string(min - 1)
                           : max == SIZE_MAX ? "at least " + std::to_string(min - 1)
                                             : std::to_string(min - 1) + " to " + std::to_string(max - 1);
    Fail("'" + Keyword() + "' takes " + expected + " values, found " + std::to_string(tokens.size() - 1));
}

std::optional<float> WorldTextReader::ParseNumber(std::string_view text)
{
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so the end test refuses "1.5x". The
    // finite test is needed because from_chars accepts "inf" and "nan".
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

float WorldTextReader::Number(std::size_t index) const
{
    std::optional<float> value = ParseNumber(Token(index));
    if (!value)
        Fail("'" + Token(index) + "' is not a number");
    return *value;
}

int WorldTextReader::Integer(std::size_t index) const
{
    const std::string& text = Token(index);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "3.0" stops at the point and fails, and a number too large for an int fails through the
    // error code.
    if (ec != std::errc() || ptr != end)
        Fail("'" + text + "' is not a whole number");
    return value;
}

glm::vec2 WorldTextReader::Point(std::size_t index) const
{
    std::string_view text = Token(index);
    std::size_t comma = text.find(',');
    // The split is at the first comma, so "1,2,3" leaves "2,3" for y and fails, as does "1," with
    // its empty y.
    std::optional<float> x = comma == std::string_view::npos ? std::nullopt : ParseNumber(text.substr(0, comma));
    std::optional<float> y = comma == std::string_view::npos ? std::nullopt : ParseNumber(text.substr(comma + 1));
    if (!x || !y)
        Fail("'" + Token(index) + "' is not a point x,y");
    return {*x, *y};
}

glm::vec4 WorldTextReader::Color(std::size_t index) const
{
    const std::string& text = Token(index);
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        Fail("'" + text + "' is not a colour #RRGGBB or #RRGGBBAA");
    // Alpha stays 1 when the text has only six digits.
    glm::vec4 color{1.0f};
    // Seven characters give channels 0 to 2, nine give 0 to 3. "#FF8000" becomes 1, 128/255 (about
    // 0.5), 0 and alpha 1.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        unsigned value = 0;
        const char* first = text.data() + 1 + channel * 2;
        auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        if (ec != std::errc() || ptr != first + 2)
            Fail("'" + text + "' is not a colour #RRGGBB or #RRGGBBAA");
        color[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

bool WorldTextReader::YesNo(std::size_t index) const
{
    const std::string& text = Token(index);
    if (text == "yes")
        return true;
    if (text == "no")
        return false;
    Fail("'" + text + "' is neither yes nor no");
}
