#pragma once

#include <memory>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "midi/ProgressListener.h"
#include "midi/SysExListener.h"
#include "model/SysExStream.h"

class IBulkEntry;
class ITemplateBank;
class wxButton;
class wxCloseEvent;
class wxCommandEvent;
class wxGauge;
class wxListCtrl;
class wxListEvent;
class wxMouseEvent;
class wxStaticLine;
class wxStaticText;

// The bulk-dump dialog: the unit's whole template memory as a list of entries (a template bank
// the dialog owns). It receives a dump from the unit (one template message per slot, in slot
// order), uploads the dump entry by entry with the unit's pause after each, uploads the factory
// settings of the bundle, loads and saves ".blk" files, saves single entries or all entries as
// ".syx" files, and replaces, clears and moves entries. Its layout is the XRC resource
// "ID_BULKDUMPDIALOG".
//
// For each receive or upload it starts, the dialog is the device manager's SysEx and progress
// listener; while a transfer runs every control that starts another transfer or changes the dump
// is disabled, the Cancel button of the progress area is enabled and the window cannot be closed.
// A receive fills a bank of its own, which replaces the dump once every entry has arrived (or,
// marked not valid, when the receive fails); a cancelled receive leaves the dump as it was. Only a
// valid dump can be uploaded or saved.
class CBulkDumpDialog : public wxDialog, public ISysExListener, public IProgressListener
{
public:
    static constexpr int kDialogID = 10038;

    CBulkDumpDialog() = default;
    // mode true: a bulk dump of templates (the only mode this edition offers); false: a bank of
    // patches, whose entry list comes from the device profile's CreatePatchBank.
    CBulkDumpDialog(wxWindow* parent, bool mode, wxWindowID id = kDialogID,
                    const wxString& caption = wxGetTranslation("Bulk dump"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CBulkDumpDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption);
    // Whether the layout loaded and the dialog has its entries; false: it must not be shown.
    bool IsUsable() const { return m_pList != nullptr && m_entries != nullptr; }

    ITemplateBank* GetEntries() const { return m_entries.get(); }
    wxListCtrl* GetList() const { return m_pList; }
    bool IsTransferInProgress() const { return m_bInProgress; }
    wxString GetProgressMessage() const;

    // ISysExListener and IProgressListener: the steps of the current receive or upload, called
    // from the device manager's tick.
    void SysExReceived(const CSysExStream& message) override;
    void SysExInterrupted() override;
    void TransferWaiting() override;
    void TransferStarted() override;
    void TransferComplete() override;
    void TransferFailed() override;

    // Entry index becomes the first template message of the file; the user is told when the
    // file cannot be read or holds no template. The drop target runs it for dropped files.
    void ReplaceEntryFromFile(const wxString& path, int index);

protected:
    // The file and folder dialogs (path in as the proposal, out as the choice; false when the
    // user cancelled), apart so that tests can answer them.
    virtual bool ChooseFile(wxString& path, bool save, const wxString& wildcard);
    virtual bool ChooseFolder(wxString& folder, const wxString& title);
    // The unit's pause after each uploaded entry: a one-shot timer, so that the dialog answers
    // the user meanwhile; ResumeUpload follows when it has run. Tests may shorten it or resume at
    // once.
    virtual void StartEntryPause(int milliseconds);
    // The upload goes on after the pause: the next entry, or the end of the upload.
    void ResumeUpload();

private:
    // Loads the layout, finds the controls and puts them in their first state; false when the
    // layout or one of its controls is missing.
    bool CreateControls(wxWindow* parent);
    void BindEvents();
    bool IsEntryIndex(int index) const;
    // A new entry, or a new bank, of the dialog's mode.
    IBulkEntry* NewEntry();
    ITemplateBank* NewBank();

    // Enabling controls.
    void UpdateTransferButtons(bool valid, bool enable);
    void UpdateMoveButtons();
    void SetControlsEnabled(bool enable);
    void FillList();
    void SizeIndexColumn();
    void WriteRow(int row);

    // The progress area.
    void StartProgress(int range, const wxString& text);
    bool StepProgress(int value, const wxString& text);
    void StopProgress();
    void ShowProgressArea(bool show);

    // Transfers.
    void StartListening();
    // Ends the receive: the received bank replaces the dump when complete (valid) or failed (not
    // valid); a cancelled receive drops it.
    enum class eReceiveEnd
    {
        Complete,
        Failed,
        Cancelled,
    };
    void EndReceive(eReceiveEnd end);
    void EndUpload();
    void StartUpload();
    void SendNextEntry();

    // Files.
    // False when the action that asks must not go ahead: the user cancelled, or answered Yes and
    // the dump is still not saved (the save was cancelled or failed).
    bool AskSaveChanges();
    // A new bank read from the dump file, or null when the file does not hold a whole dump:
    // the entries are replaced only by a complete one, so that a damaged file loses nothing.
    // refusal, when given, says why a file that cannot be a dump was not read.
    std::unique_ptr<ITemplateBank> ReadDumpFile(const wxString& path, wxString* refusal = nullptr);
    // Writes entry index as a single template (bulk flag 0) to the file; tells the user when
    // that fails.
    void SaveEntry(int index, const wxString& path);

    // Event handlers.
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnListLeftUp(wxMouseEvent& event);
    void ShowEntryMenu(int row);
    void OnEntryPauseEnd(wxTimerEvent& event);
    void OnMoveItemUp(wxCommandEvent& event);
    void OnMoveItemDown(wxCommandEvent& event);
    void OnListenForDump(wxCommandEvent& event);
    void OnUploadDump(wxCommandEvent& event);
    void OnUploadFactorySettings(wxCommandEvent& event);
    void OnOpenDump(wxCommandEvent& event);
    void OnSaveDump(wxCommandEvent& event);
    void OnSaveAll(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancelTransfer(wxCommandEvent& event);
    void OnSaveEntryAs(wxCommandEvent& event);
    void OnReplaceEntry(wxCommandEvent& event);
    void OnClearEntry(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void MoveSelectedEntry(int step);

    wxListCtrl* m_pList = nullptr;
    wxStaticText* m_pHint = nullptr;
    wxButton* m_pMoveUp = nullptr;
    wxButton* m_pMoveDown = nullptr;
    wxButton* m_pListen = nullptr;
    wxButton* m_pUpload = nullptr;
    wxButton* m_pUploadFactory = nullptr;
    wxButton* m_pOpen = nullptr;
    wxButton* m_pSave = nullptr;
    wxButton* m_pSaveAll = nullptr;
    wxButton* m_pOK = nullptr;
    wxStaticLine* m_pProgressLine = nullptr;
    wxStaticText* m_pProgressMessage = nullptr;
    wxGauge* m_pProgress = nullptr;
    wxButton* m_pCancel = nullptr;

    std::unique_ptr<ITemplateBank> m_entries;
    // The bank a receive fills, until it replaces the dump.
    std::unique_ptr<ITemplateBank> m_received;
    wxTimer m_entryPause;
    int m_selected = -1;
    int m_count = 0;
    bool m_bSending = false;
    bool m_bInProgress = false;
    bool m_bCancelRequested = false;
    bool m_bMode = true;
    // A send this dialog queued that the device manager has not made yet, kept so that a dialog
    // closed in the meantime can hand it over without being called back.
    bool m_bSendPending = false;
    CSysExStream m_pendingMessage;

    wxDECLARE_DYNAMIC_CLASS(CBulkDumpDialog);
};

// Shows the bulk-dump dialog of templates modally over parent and destroys it when it closes:
// what the Device menu's "Bulk dumps..." command runs.
void ShowBulkDumpDialog(wxWindow* parent);
