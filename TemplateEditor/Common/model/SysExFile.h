#pragma once

#include <vector>

#include "model/SysExStream.h"

class wxFileName;

// A ".syx" file read as the ordered list of the SysEx messages it holds. The firmware-update
// file derives from it and checks the list its own way.
class CSysExFile
{
public:
    virtual ~CSysExFile() = default;

    // Reads the file's messages one after another, each search starting right after the 0xF7 of
    // the message before, so that bytes between messages are skipped and no message is read
    // twice. The first invalid or incomplete message ends the list. Answers IsValid.
    virtual bool Load(const wxFileName& fileName);
    // Every message is a valid SysEx message; an empty list is valid.
    virtual bool IsValid() const;

    const std::vector<CSysExStream>& GetMessages() const { return m_messages; }

private:
    std::vector<CSysExStream> m_messages;
};
