#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Reads a whole file the user names (a script, a settings file). Only a regular file is read and
// only up to a limit, so a device, a pipe or a folder given by mistake is refused with a reason
// instead of read without end or taken for an empty file.
class LimitedFile {
public:
    // A few megabytes: far above any script or settings file a person writes.
    static constexpr std::size_t DefaultLimit = 4u << 20;

    // Fills text and gives nothing, or gives why the file was not read ("is a folder", "is
    // 5242880 bytes, more than the 4194304 that are read", ...).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& text,
                                           std::size_t limit = DefaultLimit);
};
