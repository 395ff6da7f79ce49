#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads one line-oriented world file: blank lines and lines starting with '#' are skipped, the
// rest split into whitespace-separated tokens. Every conversion is strict and fails with a
// WorldDataError naming the file and line, so a typo never loads as a silent zero.
class WorldTextReader {
public:
    WorldTextReader(std::istream& in, std::string fileName);

    // Moves to the next line with content; false at the end of the file.
    bool NextLine();

    const std::string& Keyword() const { return tokens.front(); }
    std::size_t TokenCount() const { return tokens.size(); }
    const std::string& Token(std::size_t index) const;
    int LineNumber() const { return lineNumber; }
    const std::string& FileName() const { return fileName; }

    [[noreturn]] void Fail(const std::string& message) const { FailAt(lineNumber, message); }
    [[noreturn]] void FailAt(int line, const std::string& message) const;

    // The line has between min and max tokens, the keyword included.
    void ExpectTokens(std::size_t min, std::size_t max) const;

    float Number(std::size_t index) const; // finite decimal
    int Integer(std::size_t index) const; // decimal whole number
    glm::vec2 Point(std::size_t index) const; // "x,y"
    glm::vec4 Color(std::size_t index) const; // "#RRGGBB" or "#RRGGBBAA"
    bool YesNo(std::size_t index) const; // "yes" or "no"

private:
    static std::optional<float> ParseNumber(std::string_view text);

    std::istream& in;
    std::string fileName;
    int lineNumber = 0;
    std::vector<std::string> tokens;
};
