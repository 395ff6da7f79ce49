#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The secret that a score submission must carry. Compared in constant time, so that the answer
// time tells nothing about how much of a guess was right.
class SubmitKey {
public:
    explicit SubmitKey(std::string value);
    // The first line of the file, surrounding blanks left out; throws std::runtime_error when the
    // file cannot be read, holds no key, or other users than its owner may read or write it.
    static SubmitKey FromFile(const std::filesystem::path& file);

    bool Matches(std::string_view candidate) const;

private:
    std::string value;
};
