// The main frame's template transfers with the unit: the Device menu's Listen and Upload
// commands, and the frame as listener of the MIDI device manager (progress of a transfer, the
// received template, the short messages the unit sends).
#include "app/MainFrame.h"

#include <wx/intl.h>

#include "app/EditorApp.h"
#include "app/PanelView.h"
#include "app/Preferences.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/MIDIMessageString.h"
#include "model/EditorTemplate.h"
#include "model/SysExHeader.h"
#include "model/TemplateLoading.h"
#include "model/TemplateTypeDetection.h"
#include "transfers/OldOSDialog.h"

// Drives both directions of a transfer through the MIDI device manager and keeps the status bar,
// the Listen menu item and the panel's switches in step with it. An upload first ends a running
// listen, and SysExReceived ends the listen after one message, whether or not it held a template.
// A dump that loads is handed to AddTemplate as a new template; one that does not is deleted on
// the spot. Handlers that change a panel switch follow it with Invalidate so that the change gets
// drawn.
void CMainFrame::StopListening(bool report)
{
    StopListeningForSysEx();
    if (report)
        SetStatusText("Stopped listening for template dumps", 0);
    CheckListenItem(false);
    m_pPanel->ClearListening();
    Invalidate();
}

// Works as a toggle: choosing the command during a listen stops it and says so in the status bar.
void CMainFrame::OnListen(wxCommandEvent&)
{
    if (IsListeningForSysEx())
    {
        StopListening(true);
        return;
    }
    if (ListenForSysEx(this, this))
        SetStatusText(wxString::Format("Listening for template dump from device: %s",
                                       GetMIDIDeviceName(GetSelectedMIDIInput())),
                      0);
    else
    {
        SetStatusText("Invalid input device", 0);
        wxGetApp().ReportInputDeviceLost();
    }
    // The check mark and the panel's listen switch (which a click may have lit already) follow
    // what the device manager does: a refused listen leaves both off.
    const bool listening = IsListeningForSysEx();
    CheckListenItem(listening);
    if (listening)
        m_pPanel->SetListening();
    else
        m_pPanel->ClearListening();
    Invalidate();
}

// Without a current template the command does nothing, and a running listen goes on.
void CMainFrame::OnUpload(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    // No report here, since the next line fills the same status field.
    StopListening(false);
    SetStatusText(wxString::Format("Sending template to device: %s", GetMIDIDeviceName(GetSelectedMIDIOutput())), 0);
    // Lit before the send. When the send is accepted, the switch stays lit until TransferComplete
    // or TransferFailed clears it.
    m_pPanel->SetSending();
    Invalidate();
    m_pCurrentTemplate->SetBulkFlag(false); // a single template, not an entry of a bulk dump
    if (!SendSysExDump(m_pCurrentTemplate->ToSysEx(), this))
    {
        // Nothing will report on this send: its switch goes off now.
        m_pPanel->ClearSending();
        SetStatusText("Invalid output device", 0);
        wxGetApp().ReportOutputDeviceLost();
    }
}

// --- Listener operations (called from the device manager's tick) --------------------------------

void CMainFrame::TransferWaiting()
{
}

void CMainFrame::TransferStarted()
{
    if (m_pPanel->Animate(static_cast<int>(m_stopWatch.Time())))
        Invalidate();
    // Restarting the watch makes the next call pass only the time since this one: after calls at
    // 0, 40 and 90 ms, Animate has been given 40 and then 50, not 90.
    m_stopWatch.Start();
    SetStatusText("Template dump in progress...", 0);
}

// Leaves the listen switch alone: a received dump ends its listen in SysExReceived.
void CMainFrame::TransferComplete()
{
    m_pPanel->ClearSending();
    Invalidate();
    SetStatusText("Template dump completed", 0);
}

void CMainFrame::TransferFailed()
{
    // The switch goes off before the message is put up, so that the panel does not go on showing a
    // send that has failed.
    m_pPanel->ClearSending();
    Invalidate();
    wxGetApp().ShowMessage("Template dump failed!  Perhaps the USB connection to the " + wxGetApp().GetProductName() +
                               " was lost, or the driver is in use by another application.\n\n"
                               "Close all other MIDI applications and try again.",
                           wxOK);
    SetStatusText("Template dump failed!", 0);
}

// Field 0 tells that something arrived; fields 1 to 4 take the decoded type, channel and two data
// values. The panel gets the raw numbers and decides whether a repaint is needed.
void CMainFrame::MessageReceived(int status, int data1, int data2)
{
    SetStatusText("Received MIDI message", 0);
    const CMIDIMessageString texts = GetMIDIMessageString(status, data1, data2);
    SetStatusText(texts.m_type, 1);
    SetStatusText(texts.m_channel, 2);
    SetStatusText(texts.m_data1, 3);
    SetStatusText(texts.m_data2, 4);
    if (m_pPanel->OnMidiMessage(status, data1, data2))
        Invalidate();
}

// Does not call StopListening, unlike SysExReceived: the user is asked to send again, and the menu
// item and the panel's switch keep their state.
void CMainFrame::SysExInterrupted()
{
    wxGetApp().ShowMessage("The dump was interrupted - please try sending it again", wxOK);
}

void CMainFrame::SysExReceived(const CSysExStream& message)
{
    CEditorApp& app = wxGetApp();
    // This method owns the new template until it either passes it to AddTemplate or deletes it, so
    // each path has to do exactly one of the two.
    CEditorTemplate* received = app.CreateTemplate();
    if (received == nullptr)
    {
        StopListening(false);
        return;
    }
    received->MarkSaved(false);
    received->SetNamed(false);

    bool converted = false;
    const bool loaded = LoadTemplateSysEx(message, *received, converted);
    // The two notices exclude each other: a converted template gets the conversion text and is not
    // checked for an old operating system.
    if (loaded && converted)
    {
        // Taken from the message, because the loaded template has already been converted and no
        // longer tells where it came from.
        const wxString kind = GetTemplateTypeName(message);
        app.ShowMessage("This template has been recieved from a " + kind + ".\n\nIt has been converted to a " +
                            app.GetProductName() + " template, which will not load back onto the " + kind +
                            ".\n\nYou can find all of the controls from the original template by right-clicking on "
                            "a control and choosing \"Imported Controls\".",
                        wxOK);
    }
    else if (loaded)
        ShowOldOSNoticeIfNeeded(*received);

    if (loaded)
    {
        // The title and menus are refreshed after the template has been added, so that they can
        // take it into account.
        AddTemplate(received);
        UpdateEditMenu(false, false);
        UpdateTitle();
        UpdateFileMenu();
        UpdateTemplateMenu();
        Invalidate();
    }
    else
    {
        app.ShowMessage("The dump received was not a valid template.\n\nEither the dump came from another device, "
                        "was corrupted, or you started listening in the middle of the dump.",
                        wxOK);
        delete received;
    }
    StopListening(false); // a listen ends with the first message
}

void CMainFrame::ShowOldOSNoticeIfNeeded(CEditorTemplate& received)
{
    CEditorApp& app = wxGetApp();
    if (!IsPreferenceOn(Preferences().showOldOSDialog) || !app.HasOSVersionInTemplates())
        return;
    // A version equal to the latest, or newer, gives no notice.
    if (!(received.GetSysExHeader().GetOSVersion() < app.GetLatestOSVersion()))
        return;
    COldOSDialog notice(this, COldOSDialog::kDialogID, wxGetTranslation("Old operating system detected"),
                        wxDefaultPosition, wxSize(400, 300), wxCAPTION);
    // A dialog that could not be loaded is skipped silently; the received template is still added
    // by the caller.
    if (notice.IsLoaded())
        notice.ShowModal();
}
