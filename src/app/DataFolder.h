#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The folder that holds the save database, the device id and the log.
class DataFolder {
public:
    // $XDG_DATA_HOME/territories, else ~/.local/share/territories, else ./territories-data.
    static std::filesystem::path DefaultPath();
    // Creates the folder if needed and checks it can be written; the error text otherwise.
    static std::optional<std::string> Prepare(const std::filesystem::path& folder);
};
