#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The device's unique identifier: 32 random hexadecimal digits made on the first run and kept in
// the data folder, so the player keeps the same key on the score server from run to run.
class DeviceId {
public:
    static constexpr std::string_view FileName = "device-id";

    // Reads the id from <dataFolder>/device-id, making and storing it when there is none (or the
    // file holds no valid id). Throws std::runtime_error when it cannot be stored.
    static DeviceId LoadOrCreate(const std::filesystem::path& dataFolder);

    const std::string& Value() const { return value; }

private:
    explicit DeviceId(std::string value) : value(std::move(value)) { }
    std::string value;
};
