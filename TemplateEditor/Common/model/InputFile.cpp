#include "model/InputFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "model/BrixelTemplate.h"
#include "model/QRackTemplate.h"
#include "model/TemplateBank.h"
#include "model/TrivexJVTemplate.h"
#include "model/TrivexQXTemplate.h"
#include "model/TrivexTemplate.h"

namespace
{
// A template file holds one template message, and the largest that any unit makes is the
// Q-Rack's. As much again is allowed for what other programs keep around the message (stray
// bytes, a second short message), which the reader skips.
constexpr std::size_t kLargestTemplateMessage = static_cast<std::size_t>(
    std::max({CTrivexTemplate::kSysExSize, CTrivexJVTemplate::kSysExSize, CTrivexQXTemplate::kSysExSize,
              CQRackTemplate::kSysExSize, CBrixelTemplate::kSysExSize}));
constexpr std::size_t kLargestTemplateFile = 2 * kLargestTemplateMessage;

// A bulk dump holds the message of each of the bank's entries back to back, plus one message's
// worth for stray bytes between or after them.
constexpr std::size_t kBulkEntryMessage = static_cast<std::size_t>(CTrivexQXTemplate::kSysExSize);
constexpr std::size_t kLargestBulkDumpFile = (CTemplateBank::kNumEntries + 1) * kBulkEntryMessage;

// A firmware image is sent to the unit message by message, each at most as large as the port
// layer sends. Its format sets no count: 1024 such messages (4.25 MiB) is several times what the
// firmware of a controller of this family fills, and keeps what a load holds to a few MiB.
constexpr std::size_t kLargestOSUpdateMessages = 1024;
constexpr std::size_t kLargestOSUpdateFile = kLargestOSUpdateMessages * kLargestOSUpdateMessage;

wxString KindName(eInputFileKind kind)
{
    switch (kind)
    {
    case eTemplateFile:
        return "a template file";
    case eBulkDumpFile:
        return "a bulk dump file";
    case eOSUpdateFile:
        return "an operating system file";
    }
    return "a file";
}

wxString WhatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

wxString UnableToOpen(const wxString& path)
{
    return "Unable to open \"" + path + "\": ";
}

wxString NotAFile(const wxString& path, mode_t mode)
{
    return UnableToOpen(path) + "it is " + WhatItIs(mode) + ", not a file.";
}

wxString TooLarge(const wxString& path, eInputFileKind kind)
{
    return UnableToOpen(path) + "it is too large to be " + KindName(kind) + ", which holds at most " +
           wxFileName::GetHumanReadableSize(wxULongLong(GetLargestFileSize(kind)), "0 B", 1) + ".";
}
} // namespace

std::size_t GetLargestFileSize(eInputFileKind kind)
{
    switch (kind)
    {
    case eTemplateFile:
        return kLargestTemplateFile;
    case eBulkDumpFile:
        return kLargestBulkDumpFile;
    case eOSUpdateFile:
        return kLargestOSUpdateFile;
    }
    return 0;
}

wxString CheckInputFile(const wxString& path, eInputFileKind kind)
{
    CInputFile file;
    file.Open(path, kind);
    return file.GetRefusal();
}

CInputFile::~CInputFile()
{
    Close();
}

void CInputFile::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

bool CInputFile::Open(const wxString& path, eInputFileKind kind)
{
    Close();
    m_refusal.clear();
    m_length = m_position = 0;
    m_cut = false;
    m_largest = GetLargestFileSize(kind);
    const wxCharBuffer name = path.fn_str();
    if (name.data() == nullptr) // a name the file system's encoding cannot hold
        return false;
    // Not blocking: opening a pipe would otherwise wait for a writer. What the name is, is then
    // asked of what was opened, so that nothing can be put in its place in between.
    const int fd = open(name.data(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        // Some kinds cannot be opened at all (a socket): still say what the name is.
        struct stat info;
        if (stat(name.data(), &info) == 0 && !S_ISREG(info.st_mode))
            m_refusal = NotAFile(path, info.st_mode);
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0)
    {
        close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode))
        m_refusal = NotAFile(path, info.st_mode);
    else if (static_cast<unsigned long long>(info.st_size) > m_largest)
        m_refusal = TooLarge(path, kind);
    if (!m_refusal.empty())
    {
        close(fd);
        return false;
    }
    m_fd = fd;
    m_length = static_cast<std::size_t>(info.st_size);
    return true;
}

bool CInputFile::Seek(std::size_t offset)
{
    if (m_fd < 0 || offset > m_largest || lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0)
        return false;
    m_position = offset;
    return true;
}

ssize_t CInputFile::Read(unsigned char* bytes, std::size_t count)
{
    if (m_fd < 0)
        return -1;
    if (m_position >= m_largest)
    {
        // A byte past the largest size: the file grew after it was opened.
        unsigned char probe = 0;
        m_cut = m_cut || ReadSome(&probe, 1) > 0;
        return 0;
    }
    const ssize_t got = ReadSome(bytes, std::min(count, m_largest - m_position));
    if (got > 0)
        m_position += static_cast<std::size_t>(got);
    return got;
}

ssize_t CInputFile::ReadSome(unsigned char* bytes, std::size_t count)
{
    for (;;)
    {
        const ssize_t got = read(m_fd, bytes, count);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool ReadInputFile(const wxString& path, eInputFileKind kind, std::vector<unsigned char>& bytes, wxString& refusal)
{
    bytes.clear();
    CInputFile file;
    if (!file.Open(path, kind))
    {
        refusal = file.GetRefusal();
        return false;
    }
    refusal.clear();
    const std::size_t largest = GetLargestFileSize(kind);
    bytes.resize(std::max<std::size_t>(file.GetLength(), 1));
    std::size_t have = 0;
    for (;;)
    {
        if (have == bytes.size() && bytes.size() < largest)
            bytes.resize(std::min(bytes.size() * 2, largest)); // the file grew since it was opened
        const ssize_t got = file.Read(bytes.data() + have, bytes.size() - have);
        if (got < 0)
        {
            bytes.clear();
            return false;
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    if (file.IsCut())
    {
        bytes.clear();
        refusal = TooLarge(path, kind);
        return false;
    }
    return true;
}
