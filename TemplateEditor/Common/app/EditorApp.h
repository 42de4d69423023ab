#pragma once

#include <memory>

#include <wx/app.h>
#include <wx/string.h>
#include <wx/timer.h>

#include "app/AutoCompleteWords.h"
#include "model/ControlTypes.h"
#include "model/DeviceType.h"
#include "model/OSVersion.h"
#include "model/PanelBuilder.h"
#include "model/StringAbbreviator.h"

class CBaseControlState;
class CDevicePanel;
class CEditControlDialog;
class CEditorTemplate;
class CKeyboardZone;
class CMainFrame;
class COSUpdateFile;
class CPlacedControl;
class IBulkEntry;
class ITemplateBank;
struct PreferenceValues;
class wxWindow;

// The generic editor application. Besides start-up, idle processing and exit it answers the
// device profile: the questions every subsystem asks about the unit this build edits. The
// edition's class answers them.
//
// The model library uses this class through its declaration only: every operation the model
// calls is virtual or inline here, so the model needs no symbol of the application library.
class CEditorApp : public wxApp
{
public:
    CEditorApp();
    ~CEditorApp() override;

    // --- wxApp -----------------------------------------------------------------------------------
    // Start-up: resources, preferences, pixel font, MIDI devices, the main frame and the start-up
    // action (or the files named on the command line). False ends the program. The periodic work
    // (Tick) runs from here on, every 20 ms.
    bool OnInit() override;
    // Stops the periodic work, saves the preferences and shuts MIDI down.
    int OnExit() override;

    // --- Device profile, in declaration order ---------------------------------------------
    virtual wxString GetAppTitle() = 0;
    virtual wxString GetProductName() = 0;
    virtual wxString GetAboutText() = 0;
    virtual wxString GetOSUpdateInstructions() = 0;
    virtual int GetMaxControlNameLength() = 0;
    virtual int GetDisplayNameLength() = 0;
    virtual eDeviceType GetDeviceType() = 0;
    virtual int GetMaxTemplateNameLength() = 0;
    virtual int GetMaxSysExDataLength() = 0;
    virtual bool HasSysExControls() = 0;
    virtual bool HasSynthTemplateOption() = 0;
    virtual bool HasAudioFXSettings() = 0;
    virtual bool HasExpandingPages() = 0;
    virtual bool HasMIDIPort2() = 0;
    virtual bool HasUSBPort2() = 0;
    virtual bool HasUSBPort3() = 0;
    virtual bool HasPortGroups() = 0;
    virtual bool HasAutoSnapshot() = 0;
    virtual bool HasManufacturerName() = 0;
    virtual bool HasKeyboard() = 0;
    virtual bool HasKeyboardZones() = 0;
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
    virtual CEditorTemplate* CreateTemplate() = 0;
    virtual ITemplateBank* CreateTemplateBank() = 0;
    virtual IBulkEntry* CreatePatch() = 0;
    virtual ITemplateBank* CreatePatchBank() = 0;
    virtual COSUpdateFile* CreateOSUpdateFile() = 0;
    virtual CDevicePanel* CreatePanel() = 0;
    virtual bool IsBulkDumpSingleMessage() = 0;
    virtual bool CanSendPitchBend(int index) = 0;
    virtual bool CanSendAftertouch(int index) = 0;
    virtual bool IsEncoder(int index) = 0;
    virtual bool HasPotPickup(int index) = 0;
    virtual bool CanHaveSnapshotValue(int index) = 0;
    virtual bool IsWheel(int index) = 0;
    virtual bool IsAuxController(int index) = 0;
    virtual bool CanSendDrumNote(int index) = 0;
    virtual bool IsImportedControl(int index) = 0;
    virtual bool CanAssignState(CPlacedControl* control, CBaseControlState* state) = 0;
    virtual bool IsMessageTypeSupported(int type) = 0;
    virtual bool IsContinuousControl(int index) = 0;
    virtual bool IsButtonControl(int index) = 0;
    virtual void OnInitHook();
    virtual wxString GetDefaultMIDIPortName() = 0;
    virtual wxString GetResourceBaseName() = 0;

    // --- What the main frame needs of the libraries above this one, answered by the edition ---
    // The control settings window of the main frame, a child window of it.
    virtual CEditControlDialog* CreateSettingsWindow(wxWindow* parent) = 0;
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

    // Small operations over the profile.
    int GetViewType();
    bool IsContinuous(CPlacedControl* control);
    bool IsButton(CPlacedControl* control);

    // --- The one message box of the program ------------------------------------------------
    // Shows a modal message box captioned with the title; returns wxOK, wxYES, wxNO or wxCANCEL.
    // Virtual so that tests can script the answers and read the texts.
    virtual int ShowMessage(const wxString& text, long style);

    // The two device-lost notices share one flag: after either, neither shows again this run.
    virtual void ReportOutputDeviceLost();
    virtual void ReportInputDeviceLost();
    // Offers a problem report of a data error or a crash: the dialog, over the main frame when
    // there is one, is shown only when the mail server can be reached.
    virtual void ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind);
    // The welcome dialog over the main frame, modal: the first task of the user.
    void ShowWelcomeDialog();
    // Chooses the MIDI input and output at start-up, with the notices of a missing device.
    void OpenMIDIDevices();

    // --- Seams the model reaches the rest of the program through ----------------------------
    // Each does nothing while there is no main frame. Virtual (or inline), so that the model
    // library needs no symbol of this library.

    // Control states and placed controls: the main frame's observers, the panel view's selection
    // and the control settings window.
    // Tells the main frame's value observer that a control's value was clamped.
    virtual void NotifyValueObserver();
    // Tells every action observer of the main frame that a button action was set.
    virtual void NotifyActionObservers();
    // Selects or deselects the control index in the panel view.
    virtual void SelectControl(int index, bool select);
    // Empties the settings window, which also drops the frame's value and action observers.
    virtual void ClearControlSettings();
    // The control whose settings the frame opens at its next tick (null: none).
    virtual void SetPendingEdit(CPlacedControl* control);
    // Whether the settings window is shown and shows this control index.
    virtual bool IsControlSettingsShowing(int index);
    // Points the shown settings window at the control and refreshes its panels in place.
    virtual void RefreshControlSettings(CPlacedControl* control);
    // Hides the settings window, points it at the control, replaces its panels with the builder's
    // (none for eNoPanels), fits and shows it.
    virtual void RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder);
    // The first placed control of the panel view's selection (null: nothing selected); the
    // settings window compares it with the control it shows.
    virtual CPlacedControl* GetFirstSelectedControl();

    // Auto-complete word list: remembers a word offered while names are typed.
    virtual void AddAutoCompleteWord(const wxString& word);
    // Remembers the whole phrase and, when it has several words, each of its words.
    virtual void AddAutoCompletePhrase(const wxString& phrase);

    // The current template of the main frame, which the number fields commit their edits to.
    // Null while there is no main frame.
    virtual CEditorTemplate* GetCurrentTemplate();

    // Command history: what the main frame shows of the current template's history.
    // Enables the Undo and Redo items and relabels them with the commands' names.
    virtual void UpdateEditMenu(bool canUndo, bool canRedo);
    // The title: the template's file name, with "*" while it is unsaved.
    virtual void UpdateTitle();
    virtual void UpdateTemplateMenu();
    // Marks the frame for repainting at the next tick.
    virtual void InvalidateFrame();
    // Gives the main frame the keyboard focus (after Undo and Redo).
    virtual void FocusMainFrame();
    // Hides the control settings window, which also empties it.
    virtual void HideControlSettings();
    // Selects the current template again after its settings changed: panel, title, menus and
    // auto-complete words.
    virtual void ReselectCurrentTemplate();

    // Preferences: the values in memory (Preferences() of app/Preferences.h), for the MIDI
    // dialogs below this library, which store the chosen devices there.
    virtual PreferenceValues& GetPreferenceValues();

    // Template loading's data-error report: whether the user lets such reports go
    // ("SendErrorsHome" is 1).
    virtual bool ShouldSendErrorsHome();

    // Transfer dialogs of the MIDI library (bulk dumps), which sits below the one that has the
    // template file dialogs and the bundle resources: the file dialog of app/TemplateFileDialog.h
    // (path in as the proposal, out as the choice; false when cancelled) and FindBundleResource.
    virtual bool AskTemplateFilePath(wxString& path, bool save, const wxString& wildcard);
    virtual wxString LocateBundleResource(const wxString& name, const wxString& extension);
    // The firmware-update dialog takes the device manager's listen while it is open and hands it
    // back here when it closes: the main frame listens for a template dump again. False when there
    // is no main frame or no input port is open.
    virtual bool ListenForMainFrame();


    // --- Application state -----------------------------------------------------------------
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    // The main frame calls this when it goes, so that no tick reaches it afterwards.
    void ForgetMainFrame(CMainFrame* frame);
    CStringAbbreviator& GetAbbreviator() { return m_abbreviator; }
    AutoCompleteWords& GetAutoCompleteWords() { return m_autoCompleteWords; }
    bool IsBulkStreamMode() const { return m_bBulkStreamMode; }
    void SetBulkStreamMode(bool bulkStreamMode) { m_bBulkStreamMode = bulkStreamMode; }

protected:
    // One tick of the program's periodic work, run by a 20 ms timer from start-up to exit: a change
    // of the active state, the MIDI device manager's tick, the main frame's idle tick and at most
    // one repaint. False, with nothing done, when a tick is already on the stack (a message box
    // shown from inside a tick runs an event loop of its own). Virtual so that tests can follow
    // the ticks.
    virtual bool Tick();
    // Whether the tick timer runs (from the start of OnInit to the exit sequence).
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
    void RunStartupAction();

    void StartTicks();
    void StopTicks();

    std::unique_ptr<wxTimer> m_pTickTimer;
    bool m_bInTick = false; // a tick is on the stack
};

// The one application object, as the editor application.
inline CEditorApp& wxGetApp()
{
    return *static_cast<CEditorApp*>(wxApp::GetInstance());
}
