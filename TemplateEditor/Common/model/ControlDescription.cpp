/*
 * Builds the tool tip by ending each part with a line break and trimming the last.
 */
#include "model/ControlDescription.h"

wxString CControlDescription::GetToolTipText() const
{
    wxString text = nameLine.empty() ? wxString("Unnamed\n") : nameLine + "\n";
    text += "-------------------------\n";
    // An empty type line still takes up a line.
    text += typeLine + "\n";
    for (const wxString* line : {&channelLine, &firstDetailLine, &secondDetailLine, &highLine, &lowLine})
    {
        if (!line->empty())
            text += *line + "\n";
    }
    text.RemoveLast();
    return text;
}
