/*
 * Runs a dialog that receives a bank of entries from a unit, lists and rearranges them, uploads
 * them and reads or writes them as files. m_entries is the dump on show; a receive gathers its
 * entries in m_received, and EndReceive puts that bank in its place. Transfers advance through
 * callbacks: each message received or sent moves m_count on and starts the next step.
 * m_bInProgress locks out the other operations, m_bSending tells an upload from a receive, and
 * m_bSendPending marks a message that is queued but not yet reported as sent.
 */
#include "transfers/BulkDumpDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "midi/BulkDumpFile.h"
#include "midi/MIDIDeviceManager.h"
#include "model/BulkEntry.h"
#include "model/DeviceProfile.h"
#include "model/EditorTemplate.h"
#include "model/InputFile.h"
#include "model/ModelServices.h"
#include "model/TemplateBank.h"
#include "transfers/DialogFit.h"
#include "transfers/EntryFileDropTarget.h"
#include "transfers/TransferHost.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBulkDumpDialog, wxDialog);

namespace
{

const char kLayoutName[] = "ID_BULKDUMPDIALOG";
const char kDumpWildcard[] = "Bulk Dumps(*.blk)|*.blk";
const char kEntryWildcard[] = "SysEx Dump (*.syx)|*.syx";
// The names' column is never narrower, even in a list too narrow for both columns.
const int kMinNameColumnWidth = 120;
const char kUnreadableDump[] =
    "Unable to read dump - either it is not a valid dump or the dump was started before listening for it.\n\n"
    "Please exit the program, restart it, listen for the dump and then send the dump again.";

// A title as one line of the list: the unit's names may hold control characters (a line break
// drew the row over the next ones), which show as spaces. The entry keeps its bytes.
wxString OneLine(const wxString& title)
{
    wxString line;
    line.reserve(title.length());
    for (wxUniChar c : title)
        line += (c < 0x20 || c == 0x7F) ? wxUniChar(' ') : c;
    return line;
}

// The entry list's context menu.
enum
{
    // Numbered above the stock ids of wxWidgets, so that a menu command is never taken for a stock
    // button such as wxID_OK.
    kMenuSaveEntryAs = wxID_HIGHEST + 1,
    kMenuReplaceEntry,
    kMenuClearEntry,
};

wxString Quoted(const wxString& path)
{
    return "\"" + path + "\"";
}

} // namespace

// The mode must be set before Create runs, because it decides which kind of bank is made and which
// buttons show. Position, size and style are ignored: the resource layout and the sizer settle
// them.
CBulkDumpDialog::CBulkDumpDialog(wxWindow* parent, bool mode, wxWindowID id, const wxString& caption,
                                 const wxPoint&, const wxSize&, long)
    : m_bMode(mode)
{
    Create(parent, id, caption);
}

CBulkDumpDialog::~CBulkDumpDialog()
{
    m_entryPause.Stop();
    // The device manager must not call a dialog that is gone: a listen of ours ends here, and an
    // entry queued just before an upload was cancelled still goes out, with nobody to tell.
    if (m_bInProgress && !m_bSending && IsListeningForSysEx())
        StopListeningForSysEx();
    // Both tests are needed: the flag says that the queued message is this dialog's, the state
    // that it has not gone out yet. Handing it over again with a null listener leaves nobody to
    // call back.
    if (m_bSendPending && GetMIDIState() == kMIDIStateSendPending)
        SendSysExDump(m_pendingMessage, nullptr);
}

// The bank comes first, since CreateControls already asks it whether entries can be moved. A false
// result leaves a dialog without bound events, which must not be shown.
bool CBulkDumpDialog::Create(wxWindow* parent, wxWindowID, const wxString& caption)
{
    m_entries.reset(NewBank());
    if (!m_entries || !CreateControls(parent))
        return false;
    if (GetSizer())
    {
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    SetTitle(caption);
    // On this platform a drop reaches the window under the pointer, so the list takes it.
    m_pList->SetDropTarget(new CEntryFileDropTarget(*this));
    // The owner is set before BindEvents, which binds the timer event by the timer's id.
    m_entryPause.SetOwner(this);
    BindEvents();
    return true;
}

bool CBulkDumpDialog::CreateControls(wxWindow* parent)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
        return false; // the resource loader has logged what is missing
    m_pList = wxDynamicCast(FindWindow(XRCID("Dump_Contents")), wxListCtrl);
    m_pHint = wxDynamicCast(FindWindow(wxID_STATIC), wxStaticText);
    m_pMoveUp = wxDynamicCast(FindWindow(XRCID("Move_Item_Up")), wxButton);
    m_pMoveDown = wxDynamicCast(FindWindow(XRCID("Move_Item_Down")), wxButton);
    m_pListen = wxDynamicCast(FindWindow(XRCID("Listen_For_Dump")), wxButton);
    m_pUpload = wxDynamicCast(FindWindow(XRCID("Upload_Dump")), wxButton);
    m_pUploadFactory = wxDynamicCast(FindWindow(XRCID("Upload_Factory_Settings")), wxButton);
    m_pOpen = wxDynamicCast(FindWindow(XRCID("Open_Dump")), wxButton);
    m_pSave = wxDynamicCast(FindWindow(XRCID("Save_Dump")), wxButton);
    m_pSaveAll = wxDynamicCast(FindWindow(XRCID("Save_All")), wxButton);
    m_pOK = wxDynamicCast(FindWindow(wxID_OK), wxButton);
    m_pProgressLine = wxDynamicCast(FindWindow(XRCID("ID_PROGLINE")), wxStaticLine);
    m_pProgressMessage = wxDynamicCast(FindWindow(XRCID("ID_PORGMESSAGE")), wxStaticText);
    m_pProgress = wxDynamicCast(FindWindow(XRCID("ID_PROGRESS")), wxGauge);
    m_pCancel = wxDynamicCast(FindWindow(wxID_CANCEL), wxButton);
    // The rest of the class uses these pointers without testing them, so a single missing control,
    // or one of another type, makes the whole layout fail.
    const wxWindow* const controls[] = {m_pList, m_pHint, m_pMoveUp, m_pMoveDown, m_pListen,
                                        m_pUpload, m_pUploadFactory, m_pOpen, m_pSave, m_pSaveAll,
                                        m_pOK, m_pProgressLine, m_pProgressMessage, m_pProgress, m_pCancel};
    for (const wxWindow* control : controls)
    {
        if (control == nullptr)
        {
            wxLogError("The layout \"%s\" lacks some of its controls.", kLayoutName);
            m_pList = nullptr;
            return false;
        }
    }

    m_pHint->SetLabel("Ctrl+click to modify contents");
    m_pList->InsertColumn(0, "Index", wxLIST_FORMAT_LEFT, 30);
    m_pList->InsertColumn(1, "Name", wxLIST_FORMAT_LEFT, 260);
    SizeIndexColumn();
    m_pSave->Disable();
    m_pSaveAll->Disable();
    m_pListen->Enable(GetSelectedMIDIInput() >= 0);
    m_pUpload->Disable();
    UpdateMoveButtons();
    // Where the profile has the bank travel as a single message, both entry-by-entry upload
    // buttons are hidden. The factory settings are offered for templates only.
    const bool wholeBank = GetDeviceProfile().IsBulkDumpSingleMessage();
    m_pUpload->Show(!wholeBank);
    m_pUploadFactory->Show(m_bMode && !wholeBank);
    ShowProgressArea(false);
    return true;
}

void CBulkDumpDialog::BindEvents()
{
    // Command, list and menu events travel up to the dialog, so they are bound here by id. Mouse
    // events do not travel to a parent, which is why the list's left click is bound on the list
    // itself.
    const int list = m_pList->GetId();
    Bind(wxEVT_LIST_ITEM_SELECTED, &CBulkDumpDialog::OnItemSelected, this, list);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &CBulkDumpDialog::OnItemDeselected, this, list);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &CBulkDumpDialog::OnItemRightClick, this, list);
    // The hint promises a Ctrl+click (on macOS a right click, which the event above brings). The
    // generic list of GTK hands the clicks on its rows to the list control, in the coordinates
    // of the window that draws them, which its HitTest takes.
    m_pList->Bind(wxEVT_LEFT_UP, &CBulkDumpDialog::OnListLeftUp, this);
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnMoveItemUp, this, m_pMoveUp->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnMoveItemDown, this, m_pMoveDown->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnListenForDump, this, m_pListen->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnUploadDump, this, m_pUpload->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnUploadFactorySettings, this, m_pUploadFactory->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnOpenDump, this, m_pOpen->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnSaveDump, this, m_pSave->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnSaveAll, this, m_pSaveAll->GetId());
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CBulkDumpDialog::OnCancelTransfer, this, wxID_CANCEL);
    Bind(wxEVT_MENU, &CBulkDumpDialog::OnSaveEntryAs, this, kMenuSaveEntryAs);
    Bind(wxEVT_MENU, &CBulkDumpDialog::OnReplaceEntry, this, kMenuReplaceEntry);
    Bind(wxEVT_MENU, &CBulkDumpDialog::OnClearEntry, this, kMenuClearEntry);
    Bind(wxEVT_CLOSE_WINDOW, &CBulkDumpDialog::OnClose, this);
    Bind(wxEVT_TIMER, &CBulkDumpDialog::OnEntryPauseEnd, this, m_entryPause.GetId());
}

// False as well for -1, the value of m_selected when no row is selected. In a bank of 64 entries,
// 0 to 63 pass and 64 does not.
bool CBulkDumpDialog::IsEntryIndex(int index) const
{
    return m_entries && index >= 0 && index < m_entries->GetCount();
}

// The caller owns the new entry and must expect null. The mode chooses between template and patch
// here and in NewBank alike, so that entries fit the bank they go into.
IBulkEntry* CBulkDumpDialog::NewEntry()
{
    return m_bMode ? GetDeviceProfile().CreateTemplate() : GetDeviceProfile().CreatePatch();
}

ITemplateBank* CBulkDumpDialog::NewBank()
{
    return m_bMode ? GetDeviceProfile().CreateTemplateBank() : GetDeviceProfile().CreatePatchBank();
}

wxString CBulkDumpDialog::GetProgressMessage() const
{
    return m_pProgressMessage ? m_pProgressMessage->GetLabel() : wxString();
}

// The path works both ways: what the caller puts in goes to the host as well, as when
// OnSaveEntryAs passes the entry's own file name. On false the callers do nothing more.
bool CBulkDumpDialog::ChooseFile(wxString& path, bool save, const wxString& wildcard)
{
    return GetTransferHost().AskTemplateFilePath(path, save, wildcard);
}

bool CBulkDumpDialog::ChooseFolder(wxString& folder, const wxString& title)
{
    // The dialog starts at the folder passed in, which stays unchanged when the user cancels.
    wxDirDialog dialog(this, title, folder);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    folder = dialog.GetPath();
    return true;
}

void CBulkDumpDialog::StartEntryPause(int milliseconds)
{
    // A timer rather than a wait, so that the event loop keeps running and Cancel can be clicked
    // between two entries.
    m_entryPause.StartOnce(milliseconds);
}

void CBulkDumpDialog::OnEntryPauseEnd(wxTimerEvent&)
{
    ResumeUpload();
}

// --- Enabling controls ---------------------------------------------------------------------------

void CBulkDumpDialog::UpdateTransferButtons(bool valid, bool enable)
{
    // Listening needs an input but no valid dump, since it brings a new one; uploading needs an
    // output and a valid dump. Passing false twice turns both off, as is done once a device is
    // lost.
    m_pListen->Enable(enable && GetSelectedMIDIInput() >= 0);
    m_pUpload->Enable(valid && enable && GetSelectedMIDIOutput() >= 0);
}

void CBulkDumpDialog::UpdateMoveButtons()
{
    // In a valid bank of 64 entries, row 0 can only move down, row 63 only up, and -1 (no
    // selection) neither way.
    const bool canMove = !m_bInProgress && m_entries->IsValid();
    m_pMoveUp->Enable(canMove && m_selected > 0);
    m_pMoveDown->Enable(canMove && m_selected >= 0 && m_selected < m_entries->GetCount() - 1);
}

// Every control follows the dump as it is now, so call it after the dump's state has changed.
void CBulkDumpDialog::SetControlsEnabled(bool enable)
{
    m_pUploadFactory->Enable(enable);
    m_pList->Enable(enable);
    m_pOpen->Enable(enable);
    m_pOK->Enable(enable);
    const bool valid = m_entries->IsValid();
    UpdateTransferButtons(valid, enable);
    m_pSave->Enable(valid && enable);
    m_pSaveAll->Enable(valid && enable);
    if (valid && enable)
    {
        // This reads m_bInProgress itself, so the flag must be cleared before the controls are
        // enabled, as StopProgress does.
        UpdateMoveButtons();
    }
    else
    {
        m_pMoveUp->Disable();
        m_pMoveDown->Disable();
    }
}

void CBulkDumpDialog::WriteRow(int row)
{
    // The list is empty while the dump is not valid, although the bank may still have entries;
    // such a row is skipped.
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    // Templates count from 1 and patches from 0: the first row reads "1" for a template and "0"
    // for a patch.
    m_pList->SetItem(row, 0, wxString::Format("%d", m_bMode ? row + 1 : row));
    m_pList->SetItem(row, 1, OneLine(m_entries->GetEntry(row)->GetTitle()));
}

void CBulkDumpDialog::SizeIndexColumn()
{
    // As wide as its header and its widest number, so that neither is cut; the names take the
    // rest of the list's width beside a vertical scroll bar, so that no sideways one is needed.
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    // With a client width of 320, an index column of 45 and a scroll bar of 15, the names get 260.
    // A width of 150 would leave 90, so the minimum of 120 applies.
    const int rest = m_pList->GetClientSize().x - m_pList->GetColumnWidth(0) -
                     wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pList);
    m_pList->SetColumnWidth(1, std::max(rest, kMinNameColumnWidth));
}

// Rebuilds the list from m_entries and sets every control to match. Call it whenever m_entries has
// been replaced; a dump that is not valid gives an empty list.
void CBulkDumpDialog::FillList()
{
    m_pList->DeleteAllItems();
    // No row is selected any more.
    m_selected = -1;
    UpdateMoveButtons();
    const bool valid = m_entries->IsValid();
    if (valid)
    {
        for (int row = 0; row < m_entries->GetCount(); ++row)
        {
            // The row has to exist before WriteRow fills it, because WriteRow ignores rows beyond
            // the list's end.
            m_pList->InsertItem(row, wxString());
            WriteRow(row);
        }
    }
    // Sized after the rows are in, since the widest number counts towards the index column.
    SizeIndexColumn();
    SetControlsEnabled(!m_bInProgress);
}

// --- Progress area -------------------------------------------------------------------------------

void CBulkDumpDialog::ShowProgressArea(bool show)
{
    ShowAndFit(*this, {m_pProgressLine, m_pProgressMessage, m_pProgress, m_pCancel}, show);
    Refresh();
}

// Callers set m_bSending first, because from here on a cancel or a callback uses it to tell the
// direction of the transfer.
void CBulkDumpDialog::StartProgress(int range, const wxString& text)
{
    ShowProgressArea(true);
    m_pProgressMessage->SetLabel(text);
    m_pProgress->SetRange(range);
    m_pProgress->SetValue(0);
    m_bInProgress = true;
    // A cancel left over from the previous transfer would otherwise end this one at its first
    // step.
    m_bCancelRequested = false;
    SetControlsEnabled(false);
    // SetControlsEnabled leaves Cancel alone, so it is switched on here and off again in
    // StopProgress.
    m_pCancel->Enable();
}

// An empty text keeps the message as it is. False means that the user has cancelled: the receive
// callbacks act on it, while an upload leaves the cancel to TransferComplete.
bool CBulkDumpDialog::StepProgress(int value, const wxString& text)
{
    if (!text.empty())
        m_pProgressMessage->SetLabel(text);
    m_pProgress->SetValue(value);
    return !m_bCancelRequested;
}

void CBulkDumpDialog::StopProgress()
{
    // Cleared before SetControlsEnabled below, which would otherwise keep the move buttons off.
    m_bInProgress = false;
    ShowProgressArea(false);
    m_pProgressMessage->SetLabel(wxString());
    m_pProgress->SetValue(0);
    SetControlsEnabled(true);
    m_pCancel->Disable();
}

void CBulkDumpDialog::OnCancelTransfer(wxCommandEvent&)
{
    if (!m_bInProgress)
        return;
    m_bCancelRequested = true;
    // In the pause between two entries nothing is on its way to the unit: the upload ends now.
    // An entry already queued still goes out; its completion ends the upload. A receive notices
    // the cancel at its next step.
    if (m_bSending && !m_bSendPending)
        EndUpload();
}

// --- Receiving a dump ----------------------------------------------------------------------------

void CBulkDumpDialog::OnListenForDump(wxCommandEvent&)
{
    if (!m_bInProgress && AskSaveChanges())
        StartListening();
}

void CBulkDumpDialog::StartListening()
{
    // Tried before anything changes, so a failure leaves the dump and the transfer state as they
    // were.
    if (!ListenForSysEx(this, this))
    {
        UpdateTransferButtons(false, false);
        GetTransferHost().ReportInputDeviceLost();
        return;
    }
    m_bSendPending = false; // a send still queued was abandoned by the listen
    // The entries gather in a bank of their own, so that a cancelled receive leaves the present
    // dump untouched.
    m_received.reset(NewBank());
    m_count = 0;
    m_bSending = false;
    StartProgress(m_entries->GetCount(), "Awaiting dump...");
}

// Complete puts the received bank in place as valid. Failed puts it in place as not valid, which
// empties the list and turns off saving and uploading. Cancelled drops it and keeps the old dump.
// The bank is exchanged before StopProgress and FillList, since both set the controls by its
// validity.
void CBulkDumpDialog::EndReceive(eReceiveEnd end)
{
    m_count = 0;
    if (end != eReceiveEnd::Cancelled && m_received)
    {
        m_received->SetValid(end == eReceiveEnd::Complete);
        m_entries = std::move(m_received);
    }
    m_received.reset();
    StopProgress();
    FillList();
}

void CBulkDumpDialog::TransferWaiting()
{
    if (m_bSending || !m_bInProgress)
        return;
    // The Cancel button only sets a flag during a receive, so a cancel made while no data arrives
    // is noticed here. The listen is still open and has to be stopped.
    if (!StepProgress(m_count, wxString()))
    {
        StopListeningForSysEx();
        EndReceive(eReceiveEnd::Cancelled);
    }
}

// Handles one message as one entry: it is decoded, stored at position m_count, and the next
// message is listened for until the bank is full. Any step that fails ends the whole receive.
void CBulkDumpDialog::SysExReceived(const CSysExStream& message)
{
    if (m_bSending || !m_bInProgress || !m_received)
        return; // not a receive of ours
    std::unique_ptr<IBulkEntry> entry(NewEntry());
    std::size_t position = 0;
    // The tests run in this order, so nothing is stored unless the message decoded. The entry
    // remains owned here and is deleted when the function returns.
    if (!entry || !entry->FromSysEx(message, position) || !m_received->SetEntry(entry.get(), m_count))
    {
        // The receive is ended before the message is shown, so that events handled while the user
        // reads it find no transfer running.
        EndReceive(eReceiveEnd::Failed);
        GetTransferHost().ShowMessage(kUnreadableDump, wxOK);
        return;
    }
    // In a bank of 64, the first message makes this 1 and the text "Receiving 2..."; the 64th
    // makes it 64 and completes the dump.
    m_count += 1;
    if (m_count == m_received->GetCount())
    {
        EndReceive(eReceiveEnd::Complete);
        return;
    }
    if (!StepProgress(m_count, wxString::Format("Receiving %d...", m_count + 1)))
    {
        // No listen has to be stopped here: it is enough not to start the next one.
        EndReceive(eReceiveEnd::Cancelled);
        return;
    }
    if (!ListenForSysEx(this, this))
    {
        EndReceive(eReceiveEnd::Failed);
        // After EndReceive, whose refill of the list would switch the Listen button on again.
        UpdateTransferButtons(false, false);
        GetTransferHost().ReportInputDeviceLost();
    }
}

void CBulkDumpDialog::SysExInterrupted()
{
    // An interruption counts as a cancel: the previous dump stays, and no message appears.
    if (!m_bSending && m_bInProgress)
        EndReceive(eReceiveEnd::Cancelled);
}

void CBulkDumpDialog::TransferStarted()
{
    if (m_bSending || !m_bInProgress)
        return;
    // m_count entries are already stored, so the one now arriving is number m_count + 1.
    if (!StepProgress(m_count, wxString::Format("Receiving %d...", m_count + 1)))
    {
        StopListeningForSysEx();
        EndReceive(eReceiveEnd::Cancelled);
    }
}

// --- Uploading a dump ----------------------------------------------------------------------------

void CBulkDumpDialog::OnUploadDump(wxCommandEvent&)
{
    if (!m_bInProgress)
        StartUpload();
}

void CBulkDumpDialog::OnUploadFactorySettings(wxCommandEvent&)
{
    // The factory settings become the dump, so unsaved changes are asked about first.
    if (m_bInProgress || !AskSaveChanges())
        return;
    // Read into a bank of its own, so the present dump is given up only once the factory settings
    // have loaded.
    std::unique_ptr<ITemplateBank> factorySettings =
        ReadDumpFile(GetTransferHost().LocateBundleResource("FactorySettings", "blk"));
    if (!factorySettings)
        return; // a bundle without them: nothing to say
    m_entries = std::move(factorySettings);
    FillList();
    StartUpload();
}

// Starts the chain of an upload: SendNextEntry queues one entry, TransferComplete starts the pause
// after it, and ResumeUpload sends the next, until m_count reaches the bank's count.
void CBulkDumpDialog::StartUpload()
{
    if (!m_entries->IsValid())
        return;
    m_count = 0;
    m_bSending = true;
    StartProgress(m_entries->GetCount(), "Writing dump...");
    SendNextEntry();
}

void CBulkDumpDialog::EndUpload()
{
    // Without this a pause still running would go off after the upload has ended.
    m_entryPause.Stop();
    m_bSending = false;
    m_count = 0;
    StopProgress();
}

void CBulkDumpDialog::SendNextEntry()
{
    if (m_count == m_entries->GetCount())
    {
        EndUpload(); // the upload is complete
        return;
    }
    // Kept in a member because the destructor may have to hand the same message over again.
    m_pendingMessage = m_entries->GetEntry(m_count)->ToSysEx();
    // Moved on before the send, so it is both the index of the next entry and the number shown for
    // this one: entry 0 reads "Writing 1...".
    m_count += 1;
    if (!SendSysExDump(m_pendingMessage, this))
    {
        EndUpload();
        // After EndUpload, which enables the buttons again through StopProgress.
        UpdateTransferButtons(false, false);
        GetTransferHost().ReportOutputDeviceLost();
        return;
    }
    // TransferComplete acts only when this is set, so the completion has to arrive after
    // SendSysExDump has returned.
    m_bSendPending = true;
    StepProgress(m_count, wxString::Format("Writing %d...", m_count));
}

void CBulkDumpDialog::TransferComplete()
{
    // Read and cleared at once, so that each queued entry is answered by one completion only. A
    // completion with no entry pending starts no pause.
    const bool wasOurSend = m_bSendPending;
    m_bSendPending = false;
    if (!m_bSending || !wasOurSend)
        return; // a receive's message
    if (m_bCancelRequested)
    {
        EndUpload(); // the entry queued at the cancel went out; no further entry follows
        return;
    }
    StartEntryPause(GetEntryPause(m_bMode)); // the unit stores the entry before it takes the next
}

void CBulkDumpDialog::ResumeUpload()
{
    // Entries go out one at a time: nothing is sent once the upload has ended or while the
    // previous entry is still queued.
    if (!m_bSending || m_bSendPending)
        return;
    if (m_bCancelRequested)
        EndUpload();
    else
        SendNextEntry();
}

void CBulkDumpDialog::TransferFailed()
{
    // The device manager reports failures of sends only.
    const bool wasSend = m_bSending || m_bSendPending;
    // Cleared only after wasSend has read it, and before the message box, so that the destructor
    // does not send the failed entry again.
    m_bSendPending = false;
    if (wasSend)
    {
        if (m_bSending)
            EndUpload();
        GetTransferHost().ShowMessage("Error sending bulk dump", wxOK);
    }
    else if (m_bInProgress)
    {
        // What has arrived so far is kept only as a dump that is not valid, so it can be neither
        // saved nor uploaded.
        EndReceive(eReceiveEnd::Failed);
        GetTransferHost().ShowMessage("Error receiving bulk dump", wxOK);
    }
}

// --- Files ---------------------------------------------------------------------------------------

bool CBulkDumpDialog::AskSaveChanges()
{
    // A dump that is not valid cannot be saved, so there is nothing to ask about.
    if (!m_entries->IsModified() || !m_entries->IsValid())
        return true;
    // True lets the caller go on to replace or leave the dump. No counts as true and gives up the
    // changes; Cancel stops the caller.
    const int answer = GetTransferHost().ShowMessage("Do you want to save your changes to the dump?", wxYES_NO | wxCANCEL);
    if (answer == wxCANCEL)
        return false;
    if (answer == wxYES)
    {
        wxCommandEvent save;
        OnSaveDump(save);
        // OnSaveDump returns nothing, so the modified flag tells whether the save went through. If
        // the user backs out of the file dialog, the dump is still modified and the caller's
        // action is dropped too.
        return !m_entries->IsModified();
    }
    return true;
}

// Loads into a fresh bank and returns null on failure, so callers keep m_entries until they hold a
// complete replacement. An empty path counts as a failure. The refusal is optional and receives
// the loader's reason, if it gives one.
std::unique_ptr<ITemplateBank> CBulkDumpDialog::ReadDumpFile(const wxString& path, wxString* refusal)
{
    std::unique_ptr<ITemplateBank> bank(NewBank());
    if (!bank || path.empty() || !LoadBulkDump(*bank, path, refusal))
        return nullptr;
    return bank;
}

void CBulkDumpDialog::OnOpenDump(wxCommandEvent&)
{
    if (m_bInProgress || !AskSaveChanges())
        return;
    wxString path;
    if (!ChooseFile(path, false, m_bMode ? kDumpWildcard : kEntryWildcard))
        return;
    wxString refusal;
    std::unique_ptr<ITemplateBank> loaded = ReadDumpFile(path, &refusal);
    if (!loaded)
    {
        // The specific reason wins; the general text is used only when the loader gave none.
        GetTransferHost().ShowMessage(refusal.empty() ? "Unable to load dump from file: " + path : refusal, wxOK);
        return;
    }
    m_entries = std::move(loaded);
    FillList();
}

void CBulkDumpDialog::OnSaveDump(wxCommandEvent&)
{
    if (m_bInProgress || !m_entries->IsValid())
        return; // a half-received or unreadable dump is never written
    wxString path;
    if (!ChooseFile(path, true, m_bMode ? kDumpWildcard : kEntryWildcard))
        return;
    const wxString extension = m_bMode ? ".blk" : ".syx";
    // Trimmed first, so that "bank " becomes "bank.blk" with no blank before the extension;
    // "bank.blk" stays as it is.
    path.Trim(true);
    if (!path.Contains(extension))
        path += extension;
    if (!SaveBulkDump(*m_entries, path))
        GetTransferHost().ShowMessage("Unable to save file: " + path + "\nCheck the file is not read only.", wxOK);
}

// Writes one entry as a file of its own. The bulk flag is off only while the message is built and
// saved, and it is set again whether or not the save worked, because the entry remains part of the
// bank.
void CBulkDumpDialog::SaveEntry(int index, const wxString& path)
{
    IBulkEntry* entry = m_entries->GetEntry(index);
    entry->SetBulkFlag(false);
    if (!entry->ToSysEx().SaveToFile(wxFileName(path), false))
        GetTransferHost().ShowMessage("Unable to save " + Quoted(path) + " - Check the file is not read only.", wxOK);
    entry->SetBulkFlag(true);
}

void CBulkDumpDialog::OnSaveAll(wxCommandEvent&)
{
    if (m_bInProgress || !m_entries->IsValid())
        return;
    wxString folder;
    const wxString title = wxString("Select a location to extract the contents of the ") +
                           (m_bMode ? "bulk dump " : "patch bank ") + "to:";
    if (!ChooseFolder(folder, title))
        return;
    // A file that cannot be written brings up its message, and the loop goes on with the next
    // entry.
    for (int index = 0; index < m_entries->GetCount(); ++index)
    {
        const wxString name = GetBulkEntryFileName(index, m_entries->GetEntry(index)->GetFileName());
        SaveEntry(index, folder + "/" + name);
    }
}

void CBulkDumpDialog::ReplaceEntryFromFile(const wxString& path, int index)
{
    // The index is checked here too, whatever the caller has tested, since SetEntry and WriteRow
    // both rely on it.
    if (m_bInProgress || !IsEntryIndex(index))
        return;
    std::unique_ptr<IBulkEntry> entry(NewEntry());
    CSysExStream message;
    std::size_t position = 0;
    // The steps form one chain: file check, load, decode, store. The first that fails shows its
    // own message and skips the rest, so the entry is replaced only when all have passed.
    const wxString refusal = CheckInputFile(path, eTemplateFile);
    if (!refusal.empty())
        GetTransferHost().ShowMessage(refusal, wxOK);
    else if (!message.LoadFromFile(wxFileName(path), 0, eTemplateFile))
        GetTransferHost().ShowMessage("Unable to load " + Quoted(path) + " - The file may have been moved or deleted.", wxOK);
    else if (!entry || !entry->FromSysEx(message, position) || !m_entries->SetEntry(entry.get(), index))
        GetTransferHost().ShowMessage("The file " + Quoted(path) + " is not a valid " + (m_bMode ? "template" : "patch") +
                                   " file.",
                               wxOK);
    WriteRow(index);
    // Only the focus moves to the row; the selection, and with it m_selected, is left alone.
    if (index < m_pList->GetItemCount())
        m_pList->SetItemState(index, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

// --- Entry operations ----------------------------------------------------------------------------

void CBulkDumpDialog::OnItemSelected(wxListEvent& event)
{
    m_selected = static_cast<int>(event.GetIndex());
    UpdateMoveButtons();
}

void CBulkDumpDialog::OnItemDeselected(wxListEvent&)
{
    m_selected = -1;
    UpdateMoveButtons();
}

void CBulkDumpDialog::OnItemRightClick(wxListEvent& event)
{
    ShowEntryMenu(static_cast<int>(event.GetIndex()));
}

// A click ends with the release: the menu opens then, so that the release does not land on it.
void CBulkDumpDialog::OnListLeftUp(wxMouseEvent& event)
{
    // Lets the list carry on with its own handling of the click.
    event.Skip();
    if (!event.ControlDown())
        return;
    int flags = 0;
    const long row = m_pList->HitTest(event.GetPosition(), flags);
    if (row == wxNOT_FOUND)
        return;
    // Selects the clicked row, so that the user sees which entry the menu is for.
    m_pList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    ShowEntryMenu(static_cast<int>(row));
}

void CBulkDumpDialog::ShowEntryMenu(int row)
{
    if (m_bInProgress || !IsEntryIndex(row))
        return;
    // The menu commands act on m_selected, so it must be the clicked row even if the list has not
    // selected that row.
    m_selected = row;
    UpdateMoveButtons();
    wxMenu menu;
    menu.Append(kMenuSaveEntryAs, "&Save as...");
    menu.Append(kMenuReplaceEntry, "&Replace with...");
    menu.AppendSeparator();
    // A bank of patches renames its entries instead; this edition has none.
    menu.Append(kMenuClearEntry, "&Clear");
    // Returns once the menu has closed, so the menu can live on the stack. Its commands arrive at
    // the handlers bound on the dialog.
    PopupMenu(&menu);
}

void CBulkDumpDialog::MoveSelectedEntry(int step)
{
    // Both positions are checked below: with no selection, -1 and a step of +1 give target 0,
    // which is a valid entry although there is nothing to move.
    const int target = m_selected + step;
    if (m_bInProgress || !IsEntryIndex(m_selected) || !IsEntryIndex(target))
        return;
    m_entries->SwapEntries(m_selected, target);
    // Only these two rows have changed. Their index numbers stay in place and the titles trade
    // rows.
    WriteRow(m_selected);
    WriteRow(target);
    m_pList->EnsureVisible(target);
    // The selection follows the entry, so repeated clicks on the button carry the same entry
    // further.
    m_pList->SetItemState(target, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_selected = target; // after the list's own selection events
    UpdateMoveButtons();
}

void CBulkDumpDialog::OnMoveItemUp(wxCommandEvent&)
{
    MoveSelectedEntry(-1);
}

void CBulkDumpDialog::OnMoveItemDown(wxCommandEvent&)
{
    MoveSelectedEntry(+1);
}

void CBulkDumpDialog::OnSaveEntryAs(wxCommandEvent&)
{
    if (!IsEntryIndex(m_selected))
        return;
    // The entry's own file name is the suggestion; the user may change it in the file dialog.
    wxString path = m_entries->GetEntry(m_selected)->GetFileName();
    if (ChooseFile(path, true, kEntryWildcard))
        SaveEntry(m_selected, path);
}

void CBulkDumpDialog::OnReplaceEntry(wxCommandEvent&)
{
    wxString path;
    if (IsEntryIndex(m_selected) && ChooseFile(path, false, kEntryWildcard))
        ReplaceEntryFromFile(path, m_selected);
}

void CBulkDumpDialog::OnClearEntry(wxCommandEvent&)
{
    if (m_bInProgress || !IsEntryIndex(m_selected))
        return;
    m_entries->ClearEntry(m_selected);
    // The title is read again from the bank, so the row shows the entry as it is after clearing.
    WriteRow(m_selected);
}

// --- Closing -------------------------------------------------------------------------------------

void CBulkDumpDialog::OnOK(wxCommandEvent&)
{
    // A Cancel in the question about unsaved changes keeps the dialog open.
    if (m_bInProgress || !AskSaveChanges())
        return;
    // EndModal may be called only while ShowModal is running; a dialog shown without it is hidden
    // instead.
    if (IsModal())
        EndModal(0);
    else
        Hide();
}

// The close box works like OK and asks the same question about changes. During a transfer closing
// is refused where the event allows it, because the device manager still calls back into this
// dialog.
void CBulkDumpDialog::OnClose(wxCloseEvent& event)
{
    if (!m_bInProgress)
    {
        wxCommandEvent ok;
        OnOK(ok);
    }
    else if (event.CanVeto())
    {
        event.Veto();
    }
}

void ShowBulkDumpDialog(wxWindow* parent)
{
    // True selects templates rather than patches. The dialog lives on the stack, so its destructor
    // detaches it from the device manager as soon as ShowModal returns.
    CBulkDumpDialog dialog(parent, true);
    // Create may have failed in the constructor, which cannot report it, so the dialog is asked
    // before it is shown.
    if (dialog.IsUsable())
        dialog.ShowModal();
}
