#pragma once

#include <memory>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>

#include "midi/MessageListener.h"
#include "midi/ProgressListener.h"
#include "midi/SysExListener.h"
#include "model/PlacedControl.h"

class CEditorTemplate;
class CSelection;
class CSettingsWindow;
class ICommand;
class IObserver;
class IPanelView;
class wxMenu;
class wxModalDialogHook;

// The program's one main window: owns the open templates (most recently used first) with one
// current template, the drawn panel of the unit, the control settings window and the off-screen
// bitmap it paints through; carries the menus, the title and a five-field status bar, and
// forwards mouse and key input to the panel.
//
// The panel is drawn on a child window that fills the client area and takes the keyboard focus:
// on GTK a frame without a focusable child gets no key events. The mouse, the cursor, the tool
// tip and the drop target are that window's, and it gets the focus back whenever the frame is
// activated or a dialog or the settings window closes.
//
// Edits never repaint directly: they call Invalidate, and the application's idle pass repaints
// once (RefreshIfNeeded).
//
// It also follows the template transfers with the unit and hears every short MIDI message.
class CMainFrame : public wxFrame, public IProgressListener, public IMessageListener, public ISysExListener
{
public:
    CMainFrame(const wxString& title, const wxPoint& position, const wxSize& size, long style);
    ~CMainFrame() override;

    // Second stage of construction: drop target, panel, menus, status bar, settings window.
    bool Create();

    // --- Menus and title -------------------------------------------------------------------------
    void CreateMenus();
    void UpdateTitle();
    void UpdateFileMenu();
    void UpdateEditMenu(bool canUndo, bool canRedo);
    void UpdateDeviceMenu();
    void UpdateViewMenu();
    void UpdateTemplateMenu();
    void CheckListenItem(bool checked);
    // UpdateEditMenu with the undo and redo states of the current template.
    void UpdateEditMenuFromHistory();
    // The five status fields: progress texts, then the four texts of the last MIDI message.
    void CreateStatusFields();

    // --- Open templates --------------------------------------------------------------------------
    CEditorTemplate* GetCurrentTemplate() const { return m_pCurrentTemplate; }
    int GetCurrentIndex() const { return m_currentIndex; }
    int GetTemplateCount() const { return static_cast<int>(m_templates.size()); }
    CEditorTemplate* GetTemplate(int index) const { return m_templates[static_cast<std::size_t>(index)]; }
    void SelectTemplate(int index); // -1 selects none
    void AddTemplate(CEditorTemplate* editorTemplate); // takes ownership; it becomes current
    void MoveCurrentTemplateToFront();
    void RefreshCurrentTemplate();
    void DeleteAllTemplates();
    // Another open template than the current one has exactly this file name.
    bool IsFileOpen(const wxString& path) const;

    // --- Files -----------------------------------------------------------------------------------
    // open = true opens the file as a template; false imports its controls into the current one.
    void OpenTemplateFile(const wxString& path, bool open);
    void CloseCurrentTemplate();

    // --- Transfers with the unit -----------------------------------------------------------------
    // Ends a listen for a template dump; report puts "Stopped listening for template dumps" in
    // the status bar.
    void StopListening(bool report);

    // --- Repainting, observers and deferred work -------------------------------------------------
    void Invalidate() { m_bNeedsRefresh = true; }
    bool NeedsRefresh() const { return m_bNeedsRefresh; }
    void RefreshIfNeeded();
    IObserver* GetValueObserver() const { return m_pValueObserver; }
    void SetValueObserver(IObserver* observer) { m_pValueObserver = observer; }
    void AddActionObserver(IObserver* observer);
    void ClearObservers();
    void NotifyActionObservers();
    // The settings of this control of the current template open at the next idle tick. The frame
    // keeps the index, never a pointer that a command could free before then.
    void SetPendingEdit(int controlIndex) { m_pendingEdit = controlIndex; }
    int GetPendingEdit() const { return m_pendingEdit; }
    void IdleTick();

    // --- MIDI listeners (called from the device manager's tick in the idle pass) ----------------
    void TransferWaiting() override;
    void TransferStarted() override;
    void TransferComplete() override;
    void TransferFailed() override;
    void MessageReceived(int status, int data1, int data2) override;
    void SysExReceived(const CSysExStream& message) override;
    void SysExInterrupted() override;

    IPanelView* GetPanel() const { return m_pPanel; }
    // The child window the panel is drawn on, which takes the panel's mouse and key input.
    wxWindow* GetPanelWindow() const { return m_pPanelWindow; }
    // Gives the keyboard to the panel window.
    void FocusPanel();
    // The tool tip shown over the panel.
    void SetPanelToolTip(const wxString& text);
    CSettingsWindow* GetSettingsWindow() const { return m_pSettingsWindow; }
    // The selected controls the Edit menu and the context menu work on; the panel owns them.
    CSelection& GetPanelSelection();

    // --- Commands --------------------------------------------------------------------------------
    // File
    void OnQuit(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnCloseTemplate(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnNewFromSelection(wxCommandEvent& event);
    void OnImportPlugin(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    // Edit and the context menu
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnEditSelection(wxCommandEvent& event);
    void OnGetInfo(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnAssignImportedControl(wxCommandEvent& event);
    // The popup menu of the selected controls (the caller owns it): Cut, Copy, Paste, Delete,
    // "Edit selection..." for one control, Get Info, and, for one control of a template with
    // imported states, the "Imported Controls" submenu. Null with nothing selected.
    wxMenu* CreateContextMenu();
    // Device
    void OnListen(wxCommandEvent& event);
    void OnUpload(wxCommandEvent& event);
    void OnSelectMIDIDevices(wxCommandEvent& event);
    void OnBulkDumps(wxCommandEvent& event);
    void OnPatchLibrarian(wxCommandEvent& event);
    void OnUpdateOS(wxCommandEvent& event);
    // Help and the application menu
    void OnHelp(wxCommandEvent& event);
    void OnWebsite(wxCommandEvent& event);
    void OnSupport(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnPreferences(wxCommandEvent& event);
    // Template
    void OnTemplateSettings(wxCommandEvent& event);
    void OnPortGroups(wxCommandEvent& event);
    void OnAudioFXSettings(wxCommandEvent& event);
    void OnEnableZones(wxCommandEvent& event);
    void OnEditKeyboardZone(wxCommandEvent& event);
    void OnSelectTemplate(wxCommandEvent& event);
    // View
    void OnViewInfo(wxCommandEvent& event);
    void OnViewName(wxCommandEvent& event);
    void OnViewMIDIChannel(wxCommandEvent& event);

private:
    void HideSettingsWindow();
    void ReloadSettingsWindow();
    // The name a save question shows: the file name of a named template, else its title.
    wxString GetTemplateDisplayName(CEditorTemplate* editorTemplate) const;
    bool IsSettingsWindowShown() const;
    // Reads the file's first SysEx message into the target, marked saved and named after it.
    // A file that cannot be a template file is not read; refusal then says why for the user.
    bool ReadTemplateFile(CEditorTemplate* target, const wxString& path, bool open, wxString& refusal);
    bool ConfirmStandardTemplate(CEditorTemplate* editorTemplate);
    // Puts replacement (owned from now on) in the place of the open template old, which is
    // deleted; the current template stays current.
    void ReplaceTemplate(CEditorTemplate* old, CEditorTemplate* replacement);
    // Submits the command to the current template's history.
    void SubmitToCurrentTemplate(std::unique_ptr<ICommand> command);
    // A received template made by a firmware older than the newest one known gets the
    // old-firmware notice, unless the user turned it off.
    void ShowOldOSNoticeIfNeeded(CEditorTemplate& received);
    void SetViewType(int viewType);
    void OnContextMenu(wxContextMenuEvent& event);
    // One check item per imported state (at most 513, 49 to a column), for the selected control.
    wxMenu* CreateImportedControlsMenu(CPlacedControl* selected);

    // The idle tick's part of the mouse: a pointer outside the window moves on the panel, and a
    // button released outside ends what a press inside began.
    void TrackPointer();
    // The panel window with its mouse, key and paint handlers, drop target and tool tip.
    void CreatePanelWindow();
    void OnActivate(wxActivateEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    IObserver* m_pValueObserver = nullptr;     // not owned
    std::vector<IObserver*> m_actionObservers; // not owned
    wxMemoryDC m_offscreenDC;
    IPanelView* m_pPanel = nullptr;                   // owned
    wxWindow* m_pPanelWindow = nullptr;               // a child window
    std::unique_ptr<wxModalDialogHook> m_pFocusHook;  // gives the panel the keyboard after a dialog
    CSettingsWindow* m_pSettingsWindow = nullptr;     // a child window
    int m_currentIndex = -1;
    std::vector<CEditorTemplate*> m_templates; // owned
    CEditorTemplate* m_pCurrentTemplate = nullptr;
    bool m_bCycling = false;
    int m_pendingEdit = -1; // control index of the current template; -1 none
    CPlacedControl m_editedControl; // the control last opened from a pending edit; the settings
                                    // window compares against it
    bool m_bNeedsRefresh = true;
    bool m_bButtonDownInside = false;
    wxStopWatch m_stopWatch;       // read and restarted by the idle tick and the paint handler
    int m_templateMenuCount = 0;   // template items the Template menu holds

    wxDECLARE_EVENT_TABLE();
};
