#include "scoreserver/SubmitKey.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

SubmitKey::SubmitKey(std::string value) : value(std::move(value))
{
    // The parameter hides the member and has been moved from, so the check needs this->.
    if (this->value.empty())
        throw std::runtime_error("the submit key is empty");
}

SubmitKey SubmitKey::FromFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot read the key file '" + file.string() +
                                 "': " + (in ? "it is a folder" : std::strerror(errno)));
    // As ssh does with a private key: a key others may read is no secret any more, and one they may
    // write is not ours.
    namespace fs = std::filesystem;
    const fs::perms permissions = fs::status(file).permissions();
    if ((permissions & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
        char mode[16];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(permissions & fs::perms::mask));
        throw std::runtime_error("the key file '" + file.string() + "' may be used by other users (mode " + mode +
                                 "): make it private with chmod 600 '" + file.string() + "'");
    }
    std::string line;
    std::getline(in, line);
    const auto first = line.find_first_not_of(" \t\r");
    const auto last = line.find_last_not_of(" \t\r");
    if (first == std::string::npos)
        throw std::runtime_error("the key file '" + file.string() + "' holds no key");
    return SubmitKey(line.substr(first, last - first + 1));
}

bool SubmitKey::Matches(std::string_view candidate) const
{
    // Every byte of the longer text is looked at whatever the lengths, and differences are
    // gathered without an early way out.
    const std::size_t length = std::max(value.size(), candidate.size());
    // Bytes past the shorter text count as 0 below, so without this "ab" would match "ab" followed
    // by a zero byte.
    unsigned difference = value.size() != candidate.size() ? 1u : 0u;
    for (std::size_t i = 0; i < length; ++i) {
        const auto a = static_cast<unsigned char>(i < value.size() ? value[i] : 0);
        const auto b = static_cast<unsigned char>(i < candidate.size() ? candidate[i] : 0);
        difference |= static_cast<unsigned>(a ^ b);
    }
    return difference == 0;
}
