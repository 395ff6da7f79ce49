/*
 * Takes an exclusive lock on a file in the data folder for the object's lifetime, or throws with
 * the reason. The constructor opens the file, tries the lock once and, if refused, asks who holds
 * it.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// The zeroed start and length mean the whole file, however long it grows.
struct flock WholeFile(short type)
{
    struct flock range { };
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return range;
}

}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / FileName;
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot lock the data folder '" + folder.string() + "': " + std::strerror(errno));
    struct flock lock = WholeFile(F_WRLCK);
    // F_SETLK fails at once instead of waiting for the holder.
    if (::fcntl(fd, F_SETLK, &lock) == 0)
        return;
    // Saved now, because the calls below may overwrite errno.
    const int error = errno;
    // F_GETLK replaces this request with the conflicting lock, or sets l_type to F_UNLCK if there
    // is none.
    struct flock holder = WholeFile(F_WRLCK);
    const bool held = (error == EACCES || error == EAGAIN) && ::fcntl(fd, F_GETLK, &holder) == 0;
    ::close(fd);
    if (!held)
        throw std::runtime_error("cannot lock the data folder '" + folder.string() + "': " + std::strerror(error));
    // The holder may have let go in between: then it has no number to give.
    const std::string who =
        holder.l_type != F_UNLCK && holder.l_pid > 0 ? "process " + std::to_string(holder.l_pid) : "another process";
    throw std::runtime_error("the data folder '" + folder.string() + "' is in use by " + who +
                             ": one game at a time may use a data folder");
}

// Closing any descriptor of this file in the process drops a POSIX record lock, so nothing else
// here may open and close it meanwhile.
DataFolderLock::~DataFolderLock() { ::close(fd); }
