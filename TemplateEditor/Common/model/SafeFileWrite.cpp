#include "model/SafeFileWrite.h"

#include <cerrno>
#include <climits>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The folder part of a path, with its trailing slash ("" for the current folder).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the path they end at, which need not exist yet (saving through a
// dangling link creates its target). False on a loop or an unreadable link.
bool ResolveLinks(std::string& path)
{
    for (int hop = 0; hop < 40; ++hop)
    {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::vector<char> target(PATH_MAX);
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return false;
        std::string next(target.data(), static_cast<std::size_t>(length));
        path = next[0] == '/' ? next : FolderOf(path) + next;
    }
    return false;
}

// Whether this process (its effective user and groups) may write the file.
bool Writable(const std::string& path)
{
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t count)
{
    while (count > 0)
    {
        const ssize_t written = write(fd, bytes, count);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads from the current position to the end of the file.
bool ReadAll(int fd, std::vector<unsigned char>& bytes)
{
    std::vector<unsigned char> chunk(65536);
    for (;;)
    {
        const ssize_t got = read(fd, chunk.data(), chunk.size());
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
}

// Sets the file's length; a failure here is already a failure of the save it belongs to.
bool Truncate(int fd, off_t length)
{
    return ftruncate(fd, length) == 0;
}

// Opens a new file with a unique name beside the target; -1 when the folder allows none.
int CreateTempBeside(const std::string& target, std::string& tempPath)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::string stem = FolderOf(target) + "." + NameOf(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        tempPath = stem;
        for (int i = 0; i < 6; ++i)
            tempPath += kLetters[pick(generator)];
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

enum class eTempWrite
{
    Written,
    Failed,     // the bytes could not be written: the target is untouched
    NotPossible // no temporary file with the old file's owner and permissions could be made
};

eTempWrite WriteViaTempFile(const std::string& target, const unsigned char* bytes, std::size_t count,
                            const struct stat* old)
{
    std::string tempPath;
    const int fd = CreateTempBeside(target, tempPath);
    if (fd < 0)
        return eTempWrite::NotPossible;
    if (old != nullptr)
    {
        struct stat created;
        bool kept = fstat(fd, &created) == 0;
        if (kept && (created.st_uid != old->st_uid || created.st_gid != old->st_gid))
            kept = fchown(fd, old->st_uid, old->st_gid) == 0;
        // After the owner: changing the owner clears set-id bits.
        if (kept)
            kept = fchmod(fd, old->st_mode & 07777) == 0;
        if (!kept)
        {
            close(fd);
            unlink(tempPath.c_str());
            return eTempWrite::NotPossible;
        }
    }
    const bool written = WriteAll(fd, bytes, count) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (written && closed && rename(tempPath.c_str(), target.c_str()) == 0)
        return eTempWrite::Written;
    unlink(tempPath.c_str());
    return eTempWrite::Failed;
}

bool CreateAndWrite(const std::string& target, const unsigned char* bytes, std::size_t count)
{
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes, count);
    const bool ok = close(fd) == 0 && written;
    if (!ok)
        unlink(target.c_str());
    return ok;
}

// Overwrites an existing file. A plain file's old contents are read first and put back when the
// new ones cannot be written whole.
bool OverwriteInPlace(const std::string& target, const unsigned char* bytes, std::size_t count, bool plainFile)
{
    int fd = plainFile ? open(target.c_str(), O_RDWR | O_CLOEXEC) : -1;
    const bool readable = fd >= 0;
    if (!readable)
        fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!plainFile)
    {
        const bool written = WriteAll(fd, bytes, count);
        return close(fd) == 0 && written;
    }
    std::vector<unsigned char> old;
    const bool backedUp = readable && ReadAll(fd, old);
    bool ok = lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes, count) &&
              Truncate(fd, static_cast<off_t>(count)) && fsync(fd) == 0;
    if (!ok && backedUp && lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, old.data(), old.size()))
        Truncate(fd, static_cast<off_t>(old.size()));
    ok = close(fd) == 0 && ok;
    return ok;
}
} // namespace

bool SafeReplaceFile(const std::string& path, const unsigned char* bytes, std::size_t count)
{
    std::string target = path;
    if (target.empty() || !ResolveLinks(target))
        return false;
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !Writable(target))
        return false;
    const bool plainFile = exists && S_ISREG(old.st_mode);
    // A file with several names is written in place so that every name sees the new contents.
    if (!exists || (plainFile && old.st_nlink == 1))
    {
        switch (WriteViaTempFile(target, bytes, count, exists ? &old : nullptr))
        {
        case eTempWrite::Written:
            return true;
        case eTempWrite::Failed:
            return false;
        case eTempWrite::NotPossible:
            break;
        }
    }
    return exists ? OverwriteInPlace(target, bytes, count, plainFile) : CreateAndWrite(target, bytes, count);
}

bool SafeAppendToFile(const std::string& path, const unsigned char* bytes, std::size_t count)
{
    struct stat info;
    const bool existed = stat(path.c_str(), &info) == 0;
    if (existed && !Writable(path))
        return false;
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat opened;
    const bool plainFile = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    bool ok = WriteAll(fd, bytes, count);
    if (!ok && plainFile)
        Truncate(fd, opened.st_size);
    ok = close(fd) == 0 && ok;
    if (!ok && !existed)
        unlink(path.c_str());
    return ok;
}
