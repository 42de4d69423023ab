#pragma once

#include <memory>

#include <wx/app.h>
#include <wx/string.h>
#include <wx/timer.h>

#include "app/AutoCompleteWords.h"
#include "app/StartupMIDI.h"
#include "model/ControlTypes.h"
#include "model/DeviceProfile.h"
#include "model/DeviceType.h"
#include "model/ModelHost.h"
#include "model/OSVersion.h"
#include "model/PanelBuilder.h"
#include "model/StringAbbreviator.h"
#include "transfers/TransferHost.h"

class CEditorTemplate;
class CKeyboardZone;
class CMainFrame;
class CPlacedControl;
class CSettingsWindow;
class IPanelView;
class wxWindow;

// The generic editor application. Besides start-up, idle processing and exit it answers the
// device profile: the questions every subsystem asks about the unit this build edits. The
// edition's class answers them.
//
// The layers below reach it through the interfaces they declare themselves, which it registers
// when it is created: the model's device profile (IDeviceProfile, the questions the model asks)
// and host (IModelHost, what the model tells the program), and the transfer dialogs' host
// (ITransferHost). The layers above call it through wxGetApp.
class CEditorApp : public wxApp, public IDeviceProfile, public IModelHost, public ITransferHost
{
public:
    CEditorApp();
    ~CEditorApp() override;

    // --- wxApp -----------------------------------------------------------------------------------
    // Start-up: resources, preferences, pixel font, MIDI devices, the main frame and the start-up
    // action (or the files named on the command line). False ends the program. The periodic work
    // (Tick) runs from here on, every 20 ms.
    bool OnInit() override;
    // The event loop; the crash reporter's run has none (its dialog has been shown by OnInit).
    int OnRun() override;
    // Stops the periodic work, saves the preferences and shuts MIDI down.
    int OnExit() override;
    // The program the crash watch starts as the crash reporter: this executable.
    virtual wxString GetCrashReporterProgram();

    // --- Device profile, in declaration order, besides the questions of IDeviceProfile ----------
    virtual wxString GetAboutText() = 0;
    virtual int GetDisplayNameLength() = 0;
    virtual int GetMaxTemplateNameLength() = 0;
    virtual bool HasSysExControls() = 0;
    virtual bool HasSynthTemplateOption() = 0;
    virtual bool HasAudioFXSettings() = 0;
    virtual bool HasExpandingPages() = 0;
    virtual bool HasUSBPort3() = 0;
    virtual bool HasPortGroups() = 0;
    virtual bool HasAutoSnapshot() = 0;
    virtual bool HasManufacturerName() = 0;
    virtual bool HasKeyboard() = 0;
    virtual bool HasAfterTouchSetting() = 0;
    virtual bool HasPotPickupStrategy() = 0;
    virtual bool HasPatchLibrarian() = 0;
    virtual bool HasSynthModes() = 0;
    virtual bool HasBulkDumps() = 0;
    virtual bool HasOSVersionInTemplates() = 0;
    virtual bool HasGroupPages() = 0;
    virtual bool HasXYPad() = 0;
    virtual bool HasFourPadSpringModes() = 0;
    virtual bool HasOSUpdate() = 0;
    virtual bool CanNameMMCControls() = 0;
    virtual int GetMaxMMCDeviceNumber();
    virtual bool HasOnStrokeOffDisplay() = 0;
    virtual bool HasRelativeDisplayFormats() = 0;
    virtual bool HasTranspose();
    virtual wxString GetMIDIPort1Name() = 0;
    virtual wxString GetMIDIPort2Name() = 0;
    virtual wxString GetUSBPort1Name() = 0;
    virtual wxString GetUSBPort2Name() = 0;
    virtual wxString GetUSBPort3Name() = 0;
    virtual bool HasViewMenu() = 0;
    virtual COSVersion GetLatestOSVersion() = 0;
    // The factories of objects above the model (CreateOSUpdateFile is ITransferHost's).
    virtual IPanelView* CreatePanel() = 0;
    virtual void OnInitHook();
    virtual wxString GetDefaultMIDIPortName() = 0;
    virtual wxString GetResourceBaseName() = 0;

    // --- What the main frame needs of the libraries above this one, answered by the edition ---
    // The control settings window of the main frame, a child window of it.
    virtual CSettingsWindow* CreateSettingsWindow(wxWindow* parent) = 0;
    // The main frame's template and zone dialogs, which belong to the dialogs library above this
    // one: each is shown modally over parent and hands its edit to the template as a command.
    virtual void ShowTemplateSettingsDialog(wxWindow* parent, CEditorTemplate& editorTemplate) = 0;
    virtual void ShowPortGroupsDialog(wxWindow* parent, CEditorTemplate& editorTemplate) = 0;
    // zoneIndex 0 to 3 names the zone in the caption.
    virtual void ShowKeyboardZoneDialog(wxWindow* parent, CKeyboardZone& zone, int zoneIndex) = 0;
    // The plug-in selector: a new template built from the chosen plug-in, which the caller owns;
    // null when the user chose none.
    virtual CEditorTemplate* ShowPluginSelector(wxWindow* parent) = 0;
    // The pixel font belongs to the panel view, a library above this one: start-up and exit
    // reach it through the edition.
    virtual bool LoadPanelFont(const wxString& path) = 0;
    virtual void FreePanelFont() = 0;

    // Start-up's filling of the abbreviator: the standard dictionary, whose words then join the
    // auto-complete list in sorted order.
    void FillAbbreviator();

    // Small operations over the profile; IsContinuous and IsButton are IDeviceProfile's.
    int GetViewType();

    // --- The one message box of the program ------------------------------------------------
    // Shows a modal message box captioned with the title; returns wxOK, wxYES, wxNO or wxCANCEL.
    // Virtual so that tests can script the answers and read the texts.
    int ShowMessage(const wxString& text, long style) override;

    // The two device-lost notices share one flag: after either, neither shows again this run.
    void ReportOutputDeviceLost() override;
    void ReportInputDeviceLost() override;
    // Offers a problem report of a data error or a crash: the dialog, over the main frame when
    // there is one, is shown only when the mail server can be reached.
    void ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind) override;
    // The welcome dialog over the main frame, modal: the first task of the user.
    void ShowWelcomeDialog();
    // Chooses the MIDI input and output at start-up, with the notices of a missing device.
    void OpenMIDIDevices();
    // The notices of what the choice of the devices found.
    void TellOfStartupMIDIDevices(const StartupMIDIDevices& found);

    // --- IModelHost: the seams the model reaches the rest of the program through --------------
    // Each does nothing while there is no main frame.
    void NotifyValueObserver() override;
    void NotifyActionObservers() override;
    void SelectControl(int index, bool select) override;
    void ClearControlSettings() override;
    void SetPendingEdit(CPlacedControl* control) override;
    bool IsControlSettingsShowing(int index) override;
    void RefreshControlSettings(CPlacedControl* control) override;
    void RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder) override;
    void UpdateEditMenu(bool canUndo, bool canRedo) override;
    void UpdateTitle() override;
    void UpdateTemplateMenu() override;
    void InvalidateFrame() override;
    void FocusMainFrame() override;
    void HideControlSettings() override;
    void ReselectCurrentTemplate() override;
    void AddAutoCompletePhrase(const wxString& phrase) override;
    // "SendErrorsHome" is 1.
    bool ShouldSendErrorsHome() override;
    CStringAbbreviator& GetAbbreviator() override { return m_abbreviator; }
    bool IsBulkStreamMode() const override { return m_bBulkStreamMode; }
    void SetBulkStreamMode(bool bulkStreamMode) override { m_bBulkStreamMode = bulkStreamMode; }

    // --- What the layers above ask of the main frame --------------------------------------
    // The first placed control of the panel view's selection (null: nothing selected); the
    // settings window compares it with the control it shows.
    virtual CPlacedControl* GetFirstSelectedControl();
    // Auto-complete word list: remembers a word offered while names are typed.
    virtual void AddAutoCompleteWord(const wxString& word);
    // The current template of the main frame, which the number fields commit their edits to.
    // Null while there is no main frame.
    virtual CEditorTemplate* GetCurrentTemplate();
    // Whether the main frame still holds the template (a dialog opened over it may outlive it).
    virtual bool IsTemplateOpen(const CEditorTemplate* editorTemplate);

    // --- ITransferHost: the transfer dialogs' seams -----------------------------------------
    // The file dialog of app/TemplateFileDialog.h and FindBundleResource.
    bool AskTemplateFilePath(wxString& path, bool save, const wxString& wildcard) override;
    wxString LocateBundleResource(const wxString& name, const wxString& extension) override;
    bool ListenForMainFrame() override;
    // The values in memory of app/Preferences.h.
    wxString& InputDevicePreference() override;
    wxString& OutputDevicePreference() override;
    bool ShouldShowOldOSDialog() override;
    void StopShowingOldOSDialog() override;

    // --- Application state -----------------------------------------------------------------
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    // The main frame calls this when it goes, so that no tick reaches it afterwards.
    void ForgetMainFrame(CMainFrame* frame);
    AutoCompleteWords& GetAutoCompleteWords() { return m_autoCompleteWords; }

protected:
    // One tick of the program's periodic work, run by a 20 ms timer from start-up to exit: a change
    // of the active state, the MIDI device manager's tick, the main frame's idle tick and at most
    // one repaint. False, with nothing done, when a tick is already on the stack (a message box
    // shown from inside a tick runs an event loop of its own). Virtual so that tests can follow
    // the ticks.
    virtual bool Tick();
    // Whether the tick timer runs (from the MIDI start in OnInit to the exit sequence).
    bool IsTicking() const { return m_pTickTimer != nullptr && m_pTickTimer->IsRunning(); }

    CMainFrame* m_pMainFrame = nullptr;
    bool m_bDeviceLostNoticeShown = false;
    CStringAbbreviator m_abbreviator;
    AutoCompleteWords m_autoCompleteWords;
    wxString m_programFolder;
    bool m_bBulkStreamMode = false;
    bool m_bWasActive = false;

private:
    bool FailStartup(const wxString& reason);
    // The exit sequence without wxWidgets' part: preferences saved, MIDI shut down, font freed.
    void ReleaseResources();
    void OnBecameInactive();
    void WarnOfUnfinishedPluginScan();
    wxString PreferencesMenuPath();
    void RunStartupAction();

    void StartTicks();
    void StopTicks();

    CStartupMIDI m_startupMIDI;
    std::unique_ptr<wxTimer> m_pTickTimer;
    bool m_bInTick = false; // a tick is on the stack
    bool m_bCrashReporterRun = false; // started as the crash reporter of a crashed run
};

// The one application object, as the editor application.
inline CEditorApp& wxGetApp()
{
    return *static_cast<CEditorApp*>(wxApp::GetInstance());
}
