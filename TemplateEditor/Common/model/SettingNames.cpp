#include "model/SettingNames.h"

#include <iterator>

namespace
{
const char* const kMIDIControlTypeNames[] = {
    "Disabled", "CC", "NRPN", "RPN", "SysEx", "MMC", "Note On/Off", "Note On/Off",
    "Bank Select", "Program Change", "Pitch Bend", "Drum Note", "Aftertouch"};

// Indexed by command - 1.
const char* const kMMCControlNames[] = {
    "Stop", "Play", "Def. Play", "Forward", "Rewind", "Record", "Record Exit",
    "Record Pause", "Pause", "Eject", "Chase", "Err. Reset", "MMC Reset"};

const char* const kNoteLetters[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

const int kNumMIDIControlTypeNames = static_cast<int>(std::size(kMIDIControlTypeNames));
const int kNumMMCControlNames = static_cast<int>(std::size(kMMCControlNames));
} // namespace

wxString GetMIDIControlTypeName(int type)
{
    if (type < 0 || type >= kNumMIDIControlTypeNames)
        return "Unknown!";
    return kMIDIControlTypeNames[type];
}

wxString GetMMCControlName(int command)
{
    if (command < 1 || command > kNumMMCControlNames)
        return "Unknown!";
    return kMMCControlNames[command - 1];
}

wxString GetNoteName(int note)
{
    wxString name;
    const int letter = note % 12;
    if (letter >= 0)
        name = kNoteLetters[letter];
    return name + wxString::Format("%d", note / 12 - 2);
}

wxString GetSpringModeName(int mode, bool horizontal)
{
    switch (mode)
    {
    case 0: return "No Spring / Hold";
    case 1: return horizontal ? "Spring Left" : "Spring Down";
    case 2: return "Spring Centre";
    case 3: return horizontal ? "Spring Right" : "Spring Up";
    default: return "!!!!";
    }
}
