#pragma once

#include <cstddef>
#include <vector>

#include <sys/types.h>

#include <wx/string.h>

// Files that the user hands the editor (templates, bulk dumps, firmware images) are opened here
// and nowhere else. Whatever the name points at, opening never waits (a pipe without a writer),
// and reading never takes more than the largest file of its kind can hold (a device that never
// ends, a file without a message end, a file that grows while it is read): what is no regular
// file, or is larger than a file of its kind can be, is refused with a message that names it.

enum eInputFileKind
{
    eTemplateFile,   // one template message of any unit (".syx")
    eBulkDumpFile,   // the messages of every bank entry back to back (".blk")
    eOSUpdateFile,   // a firmware image: a marked sequence of messages (".syx")
};

// The largest message of a firmware image: the largest SysEx message the port layer sends.
constexpr std::size_t kLargestOSUpdateMessage = 4352;

// The largest size a file of the kind can have; see InputFile.cpp for why each number.
std::size_t GetLargestFileSize(eInputFileKind kind);

// Why the file cannot be a file of the kind, as the user is told it ("Unable to open "<path>":
// ..."); empty when it may be read, and also when it cannot be opened at all (missing, not
// readable), which each caller reports in its own words.
wxString CheckInputFile(const wxString& path, eInputFileKind kind);

// An open file of one kind, read from the start or from an offset.
class CInputFile
{
public:
    CInputFile() = default;
    ~CInputFile();
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;

    // False when the file cannot be opened or is refused (GetRefusal then says why).
    bool Open(const wxString& path, eInputFileKind kind);
    const wxString& GetRefusal() const { return m_refusal; }
    std::size_t GetLength() const { return m_length; }

    // Moves to the byte at offset; false when that lies past the end.
    bool Seek(std::size_t offset);
    // Reads up to count bytes; 0 at the end of the file, and once the kind's largest size has
    // been read, whatever more the file holds by then. Negative on a read error.
    ssize_t Read(unsigned char* bytes, std::size_t count);
    // Reading stopped at the kind's largest size with more bytes in the file (it grew after it
    // was opened).
    bool IsCut() const { return m_cut; }

private:
    void Close();
    ssize_t ReadSome(unsigned char* bytes, std::size_t count);

    int m_fd = -1;
    std::size_t m_length = 0;
    std::size_t m_position = 0;
    std::size_t m_largest = 0;
    bool m_cut = false;
    wxString m_refusal;
};

// Reads the whole file. False when it cannot be opened, is refused (refusal says why), or grows
// past the kind's largest size while it is read (refused the same way).
bool ReadInputFile(const wxString& path, eInputFileKind kind, std::vector<unsigned char>& bytes,
                   wxString& refusal);
