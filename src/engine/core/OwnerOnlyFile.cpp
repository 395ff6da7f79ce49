/*
 * Opens or creates a file and, through that descriptor, removes other users' rights if it is a
 * regular file.
 */
#include "engine/core/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void OwnerOnlyFile::Restrict(const std::filesystem::path& file, Missing missing)
{
    const int create = missing == Missing::Create ? O_CREAT : 0;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | create, 0600);
    if (fd < 0)
        return;
    struct stat status { };
    // 0644 becomes 0600 and 0444 becomes 0400.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
        ::fchmod(fd, status.st_mode & 0700);
    ::close(fd);
}
