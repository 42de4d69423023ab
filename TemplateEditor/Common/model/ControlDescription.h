#pragma once

#include <wx/string.h>

// The lines of text that describe a control state (CBaseControlState::GetDescription): the status
// bar, the panel labels and the tool tips read them. Lines that do not apply stay empty.
class CControlDescription
{
public:
    wxString nameLine;
    wxString channelLine;
    wxString typeLine;
    wxString firstDetailLine;
    wxString secondDetailLine;
    wxString highLine;
    wxString lowLine;

    // The name ("Unnamed" when empty), a rule of dashes, the type line, then each non-empty line
    // of channel, details, high and low; one line each, with no line break at the end.
    wxString GetToolTipText() const;
};
