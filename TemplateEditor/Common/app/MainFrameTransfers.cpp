// The main frame as listener of the MIDI device manager: template transfers with the unit and
// the short messages it sends. For now each reports on the status bar only; the Device menu's
// commands, which start the transfers, bring the rest (notices, received templates).
#include "app/MainFrame.h"

void CMainFrame::TransferWaiting()
{
}

void CMainFrame::TransferStarted()
{
    SetStatusText("Template dump in progress...", 0);
}

void CMainFrame::TransferComplete()
{
    SetStatusText("Template dump completed", 0);
}

void CMainFrame::TransferFailed()
{
    SetStatusText("Template dump failed!", 0);
}

void CMainFrame::MessageReceived(int, int, int)
{
    // The four texts of the message (fields 1 to 4) come with the MIDI message texts.
    SetStatusText("Received MIDI message", 0);
}

void CMainFrame::SysExReceived(const CSysExStream&)
{
    // Received templates are taken in with the Device menu's Listen command, which starts the
    // listening; nothing else makes the frame a SysEx listener.
}

void CMainFrame::SysExInterrupted()
{
}
