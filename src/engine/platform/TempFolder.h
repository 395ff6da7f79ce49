#pragma once
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it: for the
// throw-away saves of simulations, benchmarks and tests. Throws std::runtime_error when the
// folder cannot be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "territories");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};
