#include "model/PrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The folder exists as a real folder of this user, created (with its parents) when missing.
bool EnsurePrivateFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    struct stat info;
    if (lstat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) && info.st_uid == geteuid();
    if (errno != ENOENT)
        return false;
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !EnsurePrivateFolder(folder.substr(0, slash)))
        return false;
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t count)
{
    while (count > 0)
    {
        const ssize_t written = write(fd, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}
} // namespace

bool WritePrivateFile(const std::string& path, const CSysExStream& bytes)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash + 1 == path.size())
        return false;
    const std::string folder = path.substr(0, slash);
    if (!EnsurePrivateFolder(folder))
        return false;

    std::string temporary = path + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return false;
    temporary = name.data();
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0)
    {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
