#include "transfers/BulkDumpDialog.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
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
#include "transfers/EntryFileDropTarget.h"
#include "transfers/TransferHost.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBulkDumpDialog, wxDialog);

namespace
{

const char kLayoutName[] = "ID_BULKDUMPDIALOG";
const char kDumpWildcard[] = "Bulk Dumps(*.blk)|*.blk";
const char kEntryWildcard[] = "SysEx Dump (*.syx)|*.syx";
const char kUnreadableDump[] =
    "Unable to read dump - either it is not a valid dump or the dump was started before listening for it.\n\n"
    "Please exit the program, restart it, listen for the dump and then send the dump again.";

// The entry list's context menu.
enum
{
    kMenuSaveEntryAs = wxID_HIGHEST + 1,
    kMenuReplaceEntry,
    kMenuClearEntry,
};

wxString Quoted(const wxString& path)
{
    return "\"" + path + "\"";
}

} // namespace

CBulkDumpDialog::CBulkDumpDialog(wxWindow* parent, bool mode, wxWindowID id, const wxString& caption,
                                 const wxPoint&, const wxSize&, long)
    : m_bMode(mode)
{
    Create(parent, id, caption);
}

CBulkDumpDialog::~CBulkDumpDialog()
{
    // The device manager must not call a dialog that is gone: a listen of ours ends here, and an
    // entry queued just before an upload was cancelled still goes out, with nobody to tell.
    if (m_bInProgress && !m_bSending && IsListeningForSysEx())
        StopListeningForSysEx();
    if (m_bSendPending && GetMIDIState() == kMIDIStateSendPending)
        SendSysExDump(m_pendingMessage, nullptr);
}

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
    m_pSave->Disable();
    m_pSaveAll->Disable();
    m_pListen->Enable(GetSelectedMIDIInput() >= 0);
    m_pUpload->Disable();
    UpdateMoveButtons();
    const bool wholeBank = GetDeviceProfile().IsBulkDumpSingleMessage();
    m_pUpload->Show(!wholeBank);
    m_pUploadFactory->Show(m_bMode && !wholeBank);
    ShowProgressArea(false);
    return true;
}

void CBulkDumpDialog::BindEvents()
{
    const int list = m_pList->GetId();
    Bind(wxEVT_LIST_ITEM_SELECTED, &CBulkDumpDialog::OnItemSelected, this, list);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &CBulkDumpDialog::OnItemDeselected, this, list);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &CBulkDumpDialog::OnItemRightClick, this, list);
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
}

bool CBulkDumpDialog::IsEntryIndex(int index) const
{
    return m_entries && index >= 0 && index < m_entries->GetCount();
}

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

bool CBulkDumpDialog::ChooseFile(wxString& path, bool save, const wxString& wildcard)
{
    return GetTransferHost().AskTemplateFilePath(path, save, wildcard);
}

bool CBulkDumpDialog::ChooseFolder(wxString& folder, const wxString& title)
{
    wxDirDialog dialog(this, title, folder);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    folder = dialog.GetPath();
    return true;
}

void CBulkDumpDialog::Pause(int milliseconds)
{
    wxMilliSleep(static_cast<unsigned long>(milliseconds));
}

// --- Enabling controls ---------------------------------------------------------------------------

void CBulkDumpDialog::UpdateTransferButtons(bool valid, bool enable)
{
    m_pListen->Enable(enable && GetSelectedMIDIInput() >= 0);
    m_pUpload->Enable(valid && GetSelectedMIDIOutput() >= 0);
}

void CBulkDumpDialog::UpdateMoveButtons()
{
    m_pMoveUp->Enable(m_selected > 0);
    m_pMoveDown->Enable(m_selected >= 0 && m_selected < m_entries->GetCount() - 1);
}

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
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    m_pList->SetItem(row, 0, wxString::Format("%d", m_bMode ? row + 1 : row));
    m_pList->SetItem(row, 1, m_entries->GetEntry(row)->GetTitle());
}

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
            m_pList->InsertItem(row, wxString());
            WriteRow(row);
        }
    }
    m_pSave->Enable(valid);
    m_pUpload->Enable(valid && GetSelectedMIDIOutput() >= 0);
    m_pSaveAll->Enable(valid);
}

// --- Progress area -------------------------------------------------------------------------------

void CBulkDumpDialog::ShowProgressArea(bool show)
{
    wxWindow* const area[] = {m_pProgressLine, m_pProgressMessage, m_pProgress, m_pCancel};
    for (wxWindow* window : area)
    {
        if (GetSizer() == nullptr || !GetSizer()->Show(window, show, true))
            window->Show(show);
    }
    Layout();
    Refresh();
}

void CBulkDumpDialog::StartProgress(int range, const wxString& text)
{
    ShowProgressArea(true);
    m_pProgressMessage->SetLabel(text);
    m_pProgress->SetRange(range);
    m_pProgress->SetValue(0);
    m_bInProgress = true;
    m_bCancelRequested = false;
    SetControlsEnabled(false);
    m_pCancel->Enable();
}

bool CBulkDumpDialog::StepProgress(int value, const wxString& text)
{
    if (!text.empty())
        m_pProgressMessage->SetLabel(text);
    m_pProgress->SetValue(value);
    return !m_bCancelRequested;
}

void CBulkDumpDialog::StopProgress()
{
    ShowProgressArea(false);
    m_pProgressMessage->SetLabel(wxString());
    m_pProgress->SetValue(0);
    SetControlsEnabled(true);
    m_pCancel->Disable();
    m_bInProgress = false;
}

void CBulkDumpDialog::OnCancelTransfer(wxCommandEvent&)
{
    m_bCancelRequested = true; // the transfer notices it at its next step
}

// --- Receiving a dump ----------------------------------------------------------------------------

void CBulkDumpDialog::OnListenForDump(wxCommandEvent&)
{
    if (AskSaveChanges())
        StartListening();
}

void CBulkDumpDialog::StartListening()
{
    if (!ListenForSysEx(this, this))
    {
        UpdateTransferButtons(false, false);
        GetTransferHost().ReportInputDeviceLost();
        return;
    }
    m_bSendPending = false; // a send still queued was abandoned by the listen
    m_count = 0;
    m_bSending = false;
    StartProgress(m_entries->GetCount(), "Awaiting dump...");
}

void CBulkDumpDialog::TransferWaiting()
{
    if (m_bSending || !m_bInProgress)
        return;
    if (!StepProgress(m_count, wxString()))
    {
        StopProgress();
        m_count = 0;
        StopListeningForSysEx();
    }
}

void CBulkDumpDialog::SysExReceived(const CSysExStream& message)
{
    std::unique_ptr<IBulkEntry> entry(NewEntry());
    std::size_t position = 0;
    if (!entry || !entry->FromSysEx(message, position) || !m_entries->SetEntry(entry.get(), m_count))
    {
        m_count = 0;
        StopProgress();
        m_entries->SetValid(false);
        GetTransferHost().ShowMessage(kUnreadableDump, wxOK);
        return;
    }
    WriteRow(m_count); // the list never shows a title the bank no longer holds
    m_count += 1;
    if (m_count == m_entries->GetCount())
    {
        m_entries->SetValid(true);
        StopProgress();
        FillList();
        return;
    }
    if (!StepProgress(m_count, wxString::Format("Receiving %d...", m_count + 1)))
    {
        m_entries->SetValid(false);
        StopProgress();
        return;
    }
    if (!ListenForSysEx(this, this))
    {
        UpdateTransferButtons(false, false);
        m_count = 0;
        StopProgress();
        m_entries->SetValid(false);
        GetTransferHost().ReportInputDeviceLost();
    }
}

void CBulkDumpDialog::SysExInterrupted()
{
    m_count = 0;
    StopProgress();
}

void CBulkDumpDialog::TransferStarted()
{
    if (m_bSending || !m_bInProgress)
        return;
    if (!StepProgress(m_count, wxString::Format("Receiving %d...", m_count + 1)))
    {
        m_entries->SetValid(false);
        StopProgress();
        StopListeningForSysEx();
    }
}

// --- Uploading a dump ----------------------------------------------------------------------------

void CBulkDumpDialog::OnUploadDump(wxCommandEvent&)
{
    StartUpload(*m_entries);
}

void CBulkDumpDialog::OnUploadFactorySettings(wxCommandEvent&)
{
    m_pUploadFactory->Disable(); // enabled again when the upload stops
    m_factorySettings = ReadDumpFile(GetTransferHost().LocateBundleResource("FactorySettings", "blk"));
    if (m_factorySettings)
        StartUpload(*m_factorySettings);
}

void CBulkDumpDialog::StartUpload(ITemplateBank& bank)
{
    if (!bank.IsValid())
        return;
    m_pUploadBank = &bank;
    m_count = 0;
    m_bSending = true;
    StartProgress(bank.GetCount(), "Writing dump...");
    SendNextEntry();
}

void CBulkDumpDialog::SendNextEntry()
{
    if (m_count == m_pUploadBank->GetCount())
    {
        m_bSending = false;
        StopProgress(); // the upload is complete
        return;
    }
    m_pendingMessage = m_pUploadBank->GetEntry(m_count)->ToSysEx();
    m_count += 1;
    if (!SendSysExDump(m_pendingMessage, this))
    {
        UpdateTransferButtons(false, false);
        m_count = 0;
        m_bSending = false;
        StopProgress();
        GetTransferHost().ReportOutputDeviceLost();
        return;
    }
    m_bSendPending = true;
    if (!StepProgress(m_count, wxString::Format("Writing %d...", m_count)))
    {
        StopProgress(); // the entry just queued still goes out; no further entry follows
        m_bSending = false;
    }
}

void CBulkDumpDialog::TransferComplete()
{
    m_bSendPending = false;
    if (!m_bSending)
        return; // a receive's message, or the last entry of a cancelled upload
    Pause(GetEntryPause(m_bMode)); // the unit stores the entry before it takes the next
    SendNextEntry();
}

void CBulkDumpDialog::TransferFailed()
{
    // The device manager reports failures of sends only.
    const bool wasSend = m_bSending || m_bSendPending;
    m_bSendPending = false;
    m_bSending = false;
    m_count = 0;
    StopProgress();
    if (wasSend)
    {
        GetTransferHost().ShowMessage("Error sending bulk dump", wxOK);
    }
    else
    {
        m_entries->SetValid(false);
        GetTransferHost().ShowMessage("Error receiving bulk dump", wxOK);
    }
}

// --- Files ---------------------------------------------------------------------------------------

bool CBulkDumpDialog::AskSaveChanges()
{
    if (!m_entries->IsModified())
        return true;
    const int answer = GetTransferHost().ShowMessage("Do you want to save your changes to the dump?", wxYES_NO | wxCANCEL);
    if (answer == wxYES)
    {
        wxCommandEvent save;
        OnSaveDump(save);
    }
    return answer != wxCANCEL;
}

std::unique_ptr<ITemplateBank> CBulkDumpDialog::ReadDumpFile(const wxString& path, wxString* refusal)
{
    std::unique_ptr<ITemplateBank> bank(NewBank());
    if (!bank || path.empty() || !LoadBulkDump(*bank, path, refusal))
        return nullptr;
    return bank;
}

void CBulkDumpDialog::OnOpenDump(wxCommandEvent&)
{
    if (!AskSaveChanges())
        return;
    wxString path;
    if (!ChooseFile(path, false, m_bMode ? kDumpWildcard : kEntryWildcard))
        return;
    wxString refusal;
    std::unique_ptr<ITemplateBank> loaded = ReadDumpFile(path, &refusal);
    if (!loaded)
    {
        GetTransferHost().ShowMessage(refusal.empty() ? "Unable to load dump from file: " + path : refusal, wxOK);
        return;
    }
    m_entries = std::move(loaded);
    FillList();
}

void CBulkDumpDialog::OnSaveDump(wxCommandEvent&)
{
    wxString path;
    if (!ChooseFile(path, true, m_bMode ? kDumpWildcard : kEntryWildcard))
        return;
    const wxString extension = m_bMode ? ".blk" : ".syx";
    path.Trim(true);
    if (!path.Contains(extension))
        path += extension;
    if (!SaveBulkDump(*m_entries, path))
        GetTransferHost().ShowMessage("Unable to save file: " + path + "\nCheck the file is not read only.", wxOK);
}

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
    wxString folder;
    const wxString title = wxString("Select a location to extract the contents of the ") +
                           (m_bMode ? "bulk dump " : "patch bank ") + "to:";
    if (!ChooseFolder(folder, title))
        return;
    for (int index = 0; index < m_entries->GetCount(); ++index)
    {
        const wxString name = GetBulkEntryFileName(index, m_entries->GetEntry(index)->GetFileName());
        SaveEntry(index, folder + "/" + name);
    }
}

void CBulkDumpDialog::ReplaceEntryFromFile(const wxString& path, int index)
{
    if (!IsEntryIndex(index))
        return;
    std::unique_ptr<IBulkEntry> entry(NewEntry());
    CSysExStream message;
    std::size_t position = 0;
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
    m_selected = static_cast<int>(event.GetIndex());
    wxMenu menu;
    menu.Append(kMenuSaveEntryAs, "&Save as...");
    menu.Append(kMenuReplaceEntry, "&Replace with...");
    menu.AppendSeparator();
    // A bank of patches renames its entries instead; this edition has none.
    menu.Append(kMenuClearEntry, "&Clear");
    PopupMenu(&menu);
}

void CBulkDumpDialog::MoveSelectedEntry(int step)
{
    const int target = m_selected + step;
    if (!IsEntryIndex(m_selected) || !IsEntryIndex(target))
        return;
    m_entries->SwapEntries(m_selected, target);
    WriteRow(m_selected);
    WriteRow(target);
    m_pList->EnsureVisible(target);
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
    if (!IsEntryIndex(m_selected))
        return;
    m_entries->ClearEntry(m_selected);
    WriteRow(m_selected);
}

// --- Closing -------------------------------------------------------------------------------------

void CBulkDumpDialog::OnOK(wxCommandEvent&)
{
    if (!AskSaveChanges())
        return;
    if (IsModal())
        EndModal(0);
    else
        Hide();
}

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
    CBulkDumpDialog dialog(parent, true);
    if (dialog.IsUsable())
        dialog.ShowModal();
}
