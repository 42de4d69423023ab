#pragma once

#include <memory>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "midi/ProgressListener.h"
#include "midi/SysExListener.h"
#include "model/OSVersion.h"

class COSUpdateFile;
class wxButton;
class wxCloseEvent;
class wxCommandEvent;
class wxGauge;
class wxStaticLine;
class wxTextCtrl;

// The firmware update: loads an OS file, learns the unit's current version from the first
// template the unit sends while the dialog is open, and, once confirmed, sends the file's
// messages to the unit one per device-manager tick, pausing after each so that the unit can store
// it. Its layout is the XRC resource "ID_UPDATEOSDIALOG".
//
// The dialog listens for the unit's SysEx from the moment it is created; when it goes, the listen
// goes back to the main frame if the manager was listening when the dialog was created, else the
// manager stops listening. An upload cannot be cancelled, and the dialog cannot be closed while
// one runs.
class CUpdateOSDialog : public wxDialog, public ISysExListener, public IProgressListener
{
public:
    static constexpr int kDialogID = 10020;
    // The unit stores each message before it takes the next.
    static constexpr int kMessagePause = 500;

    CUpdateOSDialog() = default;
    CUpdateOSDialog(wxWindow* parent, wxWindowID id = kDialogID,
                    const wxString& caption = wxGetTranslation("Update device OS"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxCAPTION);
    ~CUpdateOSDialog() override;

    // Only the parent is used: the layout resource gives the title and the controls.
    bool Create(wxWindow* parent);
    // Whether the layout loaded and the dialog has its OS file; false: it must not be shown.
    bool IsUsable() const { return m_pSend != nullptr && m_file != nullptr; }

    bool IsBusy() const { return m_bBusy; }
    bool IsVersionKnown() const { return m_bVersionKnown; }
    const COSVersion& GetCurrentVersion() const { return m_currentVersion; }
    const COSVersion& GetNewVersion() const { return m_newVersion; }
    wxGauge* GetGauge() const { return m_pGauge; }

    // ISysExListener and IProgressListener, called from the device manager's tick.
    void SysExReceived(const CSysExStream& message) override;
    void SysExInterrupted() override;
    void TransferWaiting() override;
    void TransferStarted() override;
    void TransferComplete() override;
    void TransferFailed() override;

protected:
    // The open-file dialog (false when the user cancelled), apart so that tests can answer it.
    virtual bool ChooseFile(wxString& path);
    // The unit's pause after each message: a one-shot timer, so that the dialog answers the user
    // meanwhile; ResumeUpload follows when it has run. Tests may shorten it or resume at once.
    virtual void StartMessagePause(int milliseconds);
    // The upload goes on after the pause: the next message, or the end of the upload.
    void ResumeUpload();

private:
    bool CreateControls(wxWindow* parent);
    void ShowProgress(bool show);
    // Whether the user still wants the upload after the version warnings and the confirmation.
    bool ConfirmUpload();
    void StartSend();
    void SendNextStream();
    void SetIdle();
    void EnableControls(bool enable);

    void OnLoadNewOS(wxCommandEvent& event);
    void OnSelectMIDIDevices(wxCommandEvent& event);
    void OnSendOSToDevice(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnMessagePauseEnd(wxTimerEvent& event);

    wxTextCtrl* m_pCurrentVersion = nullptr;
    wxTextCtrl* m_pNewVersion = nullptr;
    wxButton* m_pLoad = nullptr;
    wxButton* m_pSelectDevices = nullptr;
    wxButton* m_pSend = nullptr;
    wxButton* m_pOK = nullptr;
    wxStaticLine* m_pProgressLine = nullptr;
    wxGauge* m_pGauge = nullptr;

    // The file the upload sends: only ever one that passed its check.
    std::unique_ptr<COSUpdateFile> m_file;
    COSVersion m_currentVersion;
    COSVersion m_newVersion;
    bool m_bVersionKnown = false;
    bool m_bTookListen = false; // Create ran, so the destructor settles the listen
    bool m_bWasListening = false;
    int m_count = 0;
    bool m_bBusy = false;
    wxTimer m_messagePause;

    wxDECLARE_DYNAMIC_CLASS(CUpdateOSDialog);
};

// Shows the firmware-update dialog modally over parent and destroys it when it closes: what the
// Device menu's "Update OS..." command runs.
void ShowOSUpdateDialog(wxWindow* parent);
