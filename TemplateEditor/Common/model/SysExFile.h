#pragma once

#include <vector>

#include "model/InputFile.h"
#include "model/SysExStream.h"

class wxFileName;

// A ".syx" file read as the ordered list of the SysEx messages it holds. The firmware-update
// file derives from it and checks the list its own way.
class CSysExFile
{
public:
    // The kind bounds what the file may be (see model/InputFile.h).
    explicit CSysExFile(eInputFileKind kind) : m_kind(kind) {}
    virtual ~CSysExFile() = default;

    // Reads the file's messages one after another, each search starting right after the 0xF7 of
    // the message before, so that bytes between messages are skipped and no message is read
    // twice. The first invalid or incomplete message ends the list. Answers IsValid.
    virtual bool Load(const wxFileName& fileName);
    // Every message is a valid SysEx message and the file was not refused; an empty list is
    // valid.
    virtual bool IsValid() const;

    const std::vector<CSysExStream>& GetMessages() const { return m_messages; }
    // Why the last Load refused the file, for the user (see CheckInputFile); empty when it was
    // read or could not be opened at all.
    const wxString& GetRefusal() const { return m_refusal; }

protected:
    eInputFileKind GetKind() const { return m_kind; }

private:
    eInputFileKind m_kind;
    std::vector<CSysExStream> m_messages;
    wxString m_refusal;
};
