#include "model/PrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A folder of this user that is no symbolic link; the file's own folder (isFileFolder) must also
// be closed to everyone else, as the file in it is.
bool IsUsableFolder(const struct stat& info, bool isFileFolder)
{
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    return !isFileFolder || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The folder exists as a real folder of this user, created (with its parents, mode 0700) when
// missing. What stands there is checked after it was made too: another program may have made it
// (or put a link there) between the look and the making.
bool EnsurePrivateFolder(const std::string& folder, bool isFileFolder)
{
    if (folder.empty())
        return false;
    struct stat info;
    if (lstat(folder.c_str(), &info) != 0)
    {
        if (errno != ENOENT)
            return false;
        const std::size_t slash = folder.find_last_of('/');
        if (slash != std::string::npos && slash > 0 && !EnsurePrivateFolder(folder.substr(0, slash), false))
            return false;
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (lstat(folder.c_str(), &info) != 0)
            return false;
    }
    return IsUsableFolder(info, isFileFolder);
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
    if (!EnsurePrivateFolder(folder, true))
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
