/*
 * Runs a firmware upload as a small state machine driven by the device manager's callbacks and a
 * one-shot timer. Create takes the SysEx listen and sets up the controls; a received template
 * supplies the current version, and a file that loads enables the upload button. After the
 * confirmations StartSend sets m_bBusy, then SendNextStream, TransferComplete, the pause and
 * ResumeUpload repeat for each message until m_count reaches the end. Callbacks that find m_bBusy
 * false do nothing, and both completion and failure return the dialog to rest through SetIdle.
 */
#include "transfers/UpdateOSDialog.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "midi/MIDIDeviceManager.h"
#include "midi/OSUpdateFile.h"
#include "model/DeviceProfile.h"
#include "model/EditorTemplate.h"
#include "model/ModelServices.h"
#include "model/SysExHeader.h"
#include "transfers/ConfirmOSUpdateDialog.h"
#include "transfers/DialogFit.h"
#include "transfers/SelectMIDIDevices.h"
#include "transfers/TransferHost.h"

// Runtime creation uses the default constructor, which loads nothing and takes no listen, so
// Create has to follow before the controls are used.
wxIMPLEMENT_DYNAMIC_CLASS(CUpdateOSDialog, wxDialog);

namespace
{
const char kLayoutName[] = "ID_UPDATEOSDIALOG";
const char kOSWildcard[] = "SysEx Dump (*.syx)|*.syx";
const char kUploadLabel[] = "&Upload OS";
const char kWaitLabel[] = "Please wait...";
const char kUnknownVersionQuestion[] =
    "You have not established the current OS version on your unit,\n"
    "and it may be a later version than the one you are about to upload.\n\n"
    "Do you wish to upload the selected OS anyway?";
const char kOlderVersionQuestion[] =
    "The version of the operating system you are about to upload is older than the one currently installed "
    "on the unit.\n\nDo you still want to upload it?";
const char kCompleted[] =
    "OS update completed!\n\nPlease click \"OK\" and exit the program before switching the hardware back on.";
const char kUploadError[] = "Error uploading OS";
} // namespace

CUpdateOSDialog::CUpdateOSDialog(wxWindow* parent, wxWindowID, const wxString&, const wxPoint&, const wxSize&,
                                 long)
{
    // The result is dropped because a constructor cannot return it; callers ask IsUsable before
    // they show the dialog.
    Create(parent);
}

CUpdateOSDialog::~CUpdateOSDialog()
{
    // The manager must not call a dialog that is gone: the listen goes back to the main frame
    // when it had it, and stops otherwise (also when the frame cannot listen any more).
    if (m_bTookListen && !(m_bWasListening && GetTransferHost().ListenForMainFrame()))
        StopListeningForSysEx();
    // The timer sends its event to this dialog, so no pause may outlive it.
    m_messagePause.Stop();
}

bool CUpdateOSDialog::Create(wxWindow* parent)
{
    m_file.reset(GetTransferHost().CreateOSUpdateFile());
    // Has to be read before the dialog's own ListenForSysEx, after which the answer would no
    // longer tell what the manager did before.
    m_bWasListening = IsListeningForSysEx();
    // Set before the first return, so that the destructor also settles the listen when the file or
    // the layout is missing.
    m_bTookListen = true;
    ListenForSysEx(this, nullptr); // without an input port the version stays unknown
    if (!m_file || !CreateControls(parent))
        return false;
    if (GetSizer())
    {
        // CreateControls has already called ShowProgress(false), so the size is fitted to the idle
        // layout.
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    // The ids are read through the control pointers, which CreateControls has checked for null by
    // now.
    Bind(wxEVT_BUTTON, &CUpdateOSDialog::OnLoadNewOS, this, m_pLoad->GetId());
    Bind(wxEVT_BUTTON, &CUpdateOSDialog::OnSelectMIDIDevices, this, m_pSelectDevices->GetId());
    Bind(wxEVT_BUTTON, &CUpdateOSDialog::OnSendOSToDevice, this, m_pSend->GetId());
    Bind(wxEVT_BUTTON, &CUpdateOSDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_CLOSE_WINDOW, &CUpdateOSDialog::OnClose, this);
    // SetOwner gives the timer its id, so it has to come before the Bind that reads GetId.
    m_messagePause.SetOwner(this);
    Bind(wxEVT_TIMER, &CUpdateOSDialog::OnMessagePauseEnd, this, m_messagePause.GetId());
    return true;
}

bool CUpdateOSDialog::CreateControls(wxWindow* parent)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
        return false; // the resource loader has logged what is missing
    m_pCurrentVersion = wxDynamicCast(FindWindow(XRCID("Current_OS_Version")), wxTextCtrl);
    m_pNewVersion = wxDynamicCast(FindWindow(XRCID("New_OS_Version")), wxTextCtrl);
    m_pLoad = wxDynamicCast(FindWindow(XRCID("Load_New_OS")), wxButton);
    m_pSelectDevices = wxDynamicCast(FindWindow(XRCID("Select_MIDI_Devices")), wxButton);
    m_pSend = wxDynamicCast(FindWindow(XRCID("Send_OS_To_Device")), wxButton);
    m_pOK = wxDynamicCast(FindWindow(wxID_OK), wxButton);
    m_pProgressLine = wxDynamicCast(FindWindow(XRCID("ID_PROGLINE")), wxStaticLine);
    m_pGauge = wxDynamicCast(FindWindow(XRCID("ID_GAUGE")), wxGauge);
    // wxDynamicCast gives null both for a control that is not in the layout and for one of another
    // class, so this one check covers both cases.
    const wxWindow* const controls[] = {m_pCurrentVersion, m_pNewVersion, m_pLoad,         m_pSelectDevices,
                                        m_pSend,           m_pOK,         m_pProgressLine, m_pGauge};
    for (const wxWindow* control : controls)
    {
        if (control == nullptr)
        {
            wxLogError("The layout \"%s\" lacks some of its controls.", kLayoutName);
            // IsUsable looks at m_pSend alone, so clearing it marks the dialog unusable whichever
            // control is lacking.
            m_pSend = nullptr;
            return false;
        }
    }
    // ChangeValue, unlike SetValue, sends no text event.
    m_pCurrentVersion->ChangeValue("Unknown");
    m_pCurrentVersion->Disable();
    m_pNewVersion->ChangeValue("Not loaded");
    m_pNewVersion->Disable();
    m_pSend->SetLabel(kUploadLabel);
    // Stays disabled until OnLoadNewOS has accepted a file.
    m_pSend->Disable();
    ShowProgress(false);
    return true;
}

void CUpdateOSDialog::ShowProgress(bool show)
{
    ShowAndFit(*this, {m_pProgressLine, m_pGauge}, show);
}

bool CUpdateOSDialog::ChooseFile(wxString& path)
{
    return GetTransferHost().AskTemplateFilePath(path, false, kOSWildcard);
}

void CUpdateOSDialog::StartMessagePause(int milliseconds)
{
    m_messagePause.StartOnce(milliseconds);
}

void CUpdateOSDialog::OnMessagePauseEnd(wxTimerEvent&)
{
    ResumeUpload();
}

// --- The unit's version --------------------------------------------------------------------------

void CUpdateOSDialog::SysExReceived(const CSysExStream& message)
{
    // The manager is idle again: this was the dialog's one listen.
    std::unique_ptr<CEditorTemplate> received(GetDeviceProfile().CreateTemplate());
    std::size_t position = 0;
    if (!received || !received->FromSysEx(message, position))
        return; // not a template: the version stays unknown
    m_currentVersion = received->GetSysExHeader().GetOSVersion();
    m_bVersionKnown = true;
    // The listen starts before the controls exist, and a layout that fails to load leaves this
    // pointer null, so the version is kept even when there is no field to show it in.
    if (m_pCurrentVersion)
    {
        m_pCurrentVersion->ChangeValue(m_currentVersion.GetString());
        m_pCurrentVersion->Enable();
    }
}

// Nothing has to be undone: the version changes only once a whole template has been read.
void CUpdateOSDialog::SysExInterrupted()
{
}

// --- Loading a file ------------------------------------------------------------------------------

void CUpdateOSDialog::OnLoadNewOS(wxCommandEvent&)
{
    wxString path;
    if (!ChooseFile(path))
        return;
    // Read into a file of its own: the one loaded before stays what an upload sends until a valid
    // file replaces it.
    std::unique_ptr<COSUpdateFile> loaded(GetTransferHost().CreateOSUpdateFile());
    if (!loaded || !loaded->Load(wxFileName(path)))
    {
        const wxString refusal = loaded ? loaded->GetRefusal() : wxString();
        // The file's own reason comes first. The general text stands in when the reason is empty,
        // which includes the case where no file object could be made.
        GetTransferHost().ShowMessage(refusal.empty() ? "The file \"" + path + "\" is not a valid operating system." : refusal,
                                      wxOK);
        return;
    }
    // SendNextStream reads its messages from this object by index, so it must not be replaced
    // during an upload; the load button is disabled for that time.
    m_file = std::move(loaded);
    m_newVersion = m_file->GetOSVersion();
    m_pNewVersion->ChangeValue(m_newVersion.GetString());
    m_pNewVersion->Enable();
    m_pSend->Enable();
    m_pSend->SetDefault();
}

// --- Devices -------------------------------------------------------------------------------------

void CUpdateOSDialog::OnSelectMIDIDevices(wxCommandEvent&)
{
    // The dialog's own listen goes on.
    ShowSelectMIDIDevices(this);
}

// --- Uploading -----------------------------------------------------------------------------------

bool CUpdateOSDialog::ConfirmUpload()
{
    ITransferHost& host = GetTransferHost();
    // At most one of the two version questions is asked. If the unit is known to run 1.20 and the
    // file holds 1.10, the second one appears. A No to either ends the upload before the
    // confirmation dialog is made.
    if (!m_bVersionKnown && host.ShouldShowOldOSDialog())
    {
        if (host.ShowMessage(kUnknownVersionQuestion, wxYES_NO) != wxYES)
            return false;
    }
    else if (m_newVersion < m_currentVersion)
    {
        if (host.ShowMessage(kOlderVersionQuestion, wxYES_NO) != wxYES)
            return false;
    }
    CConfirmOSUpdateDialog confirmation(this);
    // A confirmation whose layout did not load is not shown and counts as a refusal.
    return confirmation.IsLoaded() && confirmation.ShowModal() == CConfirmOSUpdateDialog::kConfirmed;
}

void CUpdateOSDialog::OnSendOSToDevice(wxCommandEvent&)
{
    // m_file cannot be null here, since Create binds this handler only after it has got the file
    // object.
    if (m_bBusy || !m_file->IsValid())
        return;
    if (ConfirmUpload())
        StartSend();
}

void CUpdateOSDialog::EnableControls(bool enable)
{
    wxWindow* const controls[] = {m_pSend, m_pOK, m_pLoad, m_pSelectDevices};
    for (wxWindow* control : controls)
        control->Enable(enable);
}

void CUpdateOSDialog::StartSend()
{
    ShowProgress(true);
    // The gauge counts whole messages: a file of 40 messages gives a range of 40.
    m_pGauge->SetRange(static_cast<int>(m_file->GetMessages().size()));
    m_pGauge->SetValue(0);
    // Has to be set before the first send, because TransferComplete and TransferFailed ignore
    // calls while it is false.
    m_bBusy = true;
    EnableControls(false);
    m_pSend->SetLabel(kWaitLabel);
    m_count = 0;
    SendNextStream();
}

void CUpdateOSDialog::SendNextStream()
{
    const std::vector<CSysExStream>& messages = m_file->GetMessages();
    // With three messages, the calls at m_count 0, 1 and 2 send, and the fourth finds 3 and ends
    // the upload. The pause therefore also follows the last message, before the user is told to go
    // on.
    if (m_count == static_cast<int>(messages.size()))
    {
        // m_bBusy is still true while this message is up, so OnOK and OnClose leave the dialog
        // open until SetIdle has run.
        GetTransferHost().ShowMessage(kCompleted, wxOK);
        SetIdle();
        return;
    }
    const CSysExStream& message = messages[static_cast<std::size_t>(m_count)];
    // Counted before the send, so that a callback arriving during it already finds the index of
    // the next message.
    m_count += 1;
    if (!SendSysExDump(message, this))
    {
        m_count = 0;
        // The controls are released before the loss is reported, so the dialog is back at rest
        // when the user reads it.
        SetIdle();
        GetTransferHost().ReportOutputDeviceLost();
        return;
    }
    m_pGauge->SetValue(m_count);
}

// The gauge moves in SendNextStream, so neither waiting nor starting needs any work here.
void CUpdateOSDialog::TransferWaiting()
{
}

void CUpdateOSDialog::TransferStarted()
{
}

void CUpdateOSDialog::TransferComplete()
{
    if (!m_bBusy)
        return;
    // The next message is not sent from this callback: it waits for the pause and then goes out
    // through ResumeUpload.
    StartMessagePause(kMessagePause);
}

void CUpdateOSDialog::ResumeUpload()
{
    // Tested again because the upload may have ended since the pause began.
    if (m_bBusy)
        SendNextStream();
}

void CUpdateOSDialog::TransferFailed()
{
    if (!m_bBusy)
        return;
    m_count = 0;
    SetIdle();
    GetTransferHost().ShowMessage(kUploadError, wxOK);
}

void CUpdateOSDialog::SetIdle()
{
    // Stopped first, so that a pause still running cannot resume an upload that has ended.
    m_messagePause.Stop();
    ShowProgress(false);
    m_pGauge->SetValue(0);
    EnableControls(true);
    m_pSend->SetLabel(kUploadLabel);
    m_bBusy = false;
}

// --- Closing -------------------------------------------------------------------------------------

void CUpdateOSDialog::OnOK(wxCommandEvent&)
{
    if (m_bBusy)
        return;
    // EndModal is allowed only while the modal loop runs; a dialog shown without one is just
    // hidden.
    if (IsModal())
        EndModal(0);
    else
        Hide();
}

void CUpdateOSDialog::OnClose(wxCloseEvent& event)
{
    if (!m_bBusy)
    {
        // The window's close goes the same way as the OK button, so both handle the modal and the
        // modeless case alike.
        wxCommandEvent ok;
        OnOK(ok);
    }
    else if (event.CanVeto())
    {
        // The veto tells whoever asked for the close that the window stays.
        event.Veto();
    }
}

void ShowOSUpdateDialog(wxWindow* parent)
{
    // The dialog lives on the stack, so its destructor gives the listen back on return, even when
    // it was unusable and never shown.
    CUpdateOSDialog dialog(parent);
    if (dialog.IsUsable())
        dialog.ShowModal();
}
