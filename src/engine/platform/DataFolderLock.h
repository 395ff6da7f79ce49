#pragma once
#include <filesystem>

// One game per data folder: two runs on one save would each save over the other's progress. The
// lock is a POSIX record lock on <folder>/territories.lock, held while this object lives and
// dropped by the system when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* FileName = "territories.lock";

    // Throws std::runtime_error naming the process that holds the lock, or why it cannot be taken.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd = -1;
};
