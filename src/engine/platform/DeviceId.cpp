#include "engine/platform/DeviceId.h"

#include "engine/core/Log.h"
#include "engine/core/OwnerOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool IsValidId(const std::string& text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// From the system's entropy pool, never the game's seeded generator: two players with the same
// seed must not share a key.
std::string RandomId()
{
    unsigned char bytes[16];
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    if (!urandom.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        throw std::runtime_error("cannot read /dev/urandom to make a device id");
    static const char Digits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char byte : bytes) {
        id += Digits[byte >> 4];
        id += Digits[byte & 15];
    }
    return id;
}

[[noreturn]] void Fail(const std::filesystem::path& file, int error, std::string_view what = "cannot store it")
{
    throw std::runtime_error("Device id '" + file.string() + "': " + std::string(what) + ": " + std::strerror(error));
}

std::optional<std::string> ReadId(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in && errno == ENOENT)
        return std::nullopt;
    if (!in)
        Fail(file, errno, "cannot read it");
    std::string text;
    in >> text; // the id without its line end
    return text;
}

// Writes the id to a file of its own and syncs it, so the final name only ever points to a whole id.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, const std::string& id)
{
    std::filesystem::path temporary = file.string() + "." + std::to_string(getpid()) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        Fail(file, errno);
    const std::string line = id + "\n";
    const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && fsync(fd) == 0;
    const int error = errno;
    close(fd);
    if (!written) {
        unlink(temporary.c_str());
        Fail(file, error);
    }
    return temporary;
}

// A run killed between writing its temporary file and linking it leaves the file behind; one whose
// process is gone is removed. A live process's is its own business (it may be storing its id now).
void RemoveStaleTemporaries(const std::filesystem::path& file)
{
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp"))
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const pid_t pid = std::stoi(digits);
        if (pid > 0 && pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), error);
    }
}
}

DeviceId DeviceId::LoadOrCreate(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / FileName;
    RemoveStaleTemporaries(file);
    const std::optional<std::string> stored = ReadId(file);
    if (stored && IsValidId(*stored)) {
        // Stored by an older version, readable by everyone.
        OwnerOnlyFile::Restrict(file, OwnerOnlyFile::Missing::Leave);
        return DeviceId(*stored);
    }

    const std::string id = RandomId();
    const std::filesystem::path temporary = WriteTemporary(file, id);
    if (stored) {
        Log::Warning("[Device] '" + file.string() + "' holds no valid device id; a new one replaces it");
        const int renamed = rename(temporary.c_str(), file.c_str());
        const int error = errno;
        if (renamed != 0) {
            unlink(temporary.c_str());
            Fail(file, error);
        }
        return DeviceId(id);
    }
    // link() refuses to replace an existing file: when two runs start together, the first id
    // stored wins and both use it.
    const int linked = link(temporary.c_str(), file.c_str());
    const int error = errno;
    unlink(temporary.c_str());
    if (linked == 0)
        return DeviceId(id);
    if (error != EEXIST)
        Fail(file, error);
    const std::optional<std::string> winner = ReadId(file);
    if (!winner || !IsValidId(*winner))
        Fail(file, EEXIST);
    return DeviceId(*winner);
}
