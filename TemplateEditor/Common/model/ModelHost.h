#pragma once

#include <wx/string.h>

#include "model/PanelBuilder.h"

class CPlacedControl;
class CStringAbbreviator;

// What the model tells the program above it and asks of it: the message box and the problem
// report, the main frame's observers, the panel's selection, the control settings window and the
// frame's refreshes after an edit, the auto-complete words and the abbreviator, and the bulk
// stream mode of the unit formats. The application class implements it; each seam does nothing
// while there is no main frame. The model reaches it through GetModelHost
// (model/ModelServices.h).
class IModelHost
{
public:
    virtual ~IModelHost() = default;

    // --- The one message box of the program ------------------------------------------------------
    // A modal message box captioned with the title; returns wxOK, wxYES, wxNO or wxCANCEL.
    virtual int ShowMessage(const wxString& text, long style) = 0;
    // Offers a problem report of a data error or a crash.
    virtual void ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind) = 0;
    // Template loading's data-error report: whether the user lets such reports go.
    virtual bool ShouldSendErrorsHome() = 0;

    // --- Control states and placed controls ------------------------------------------------------
    // Tells the main frame's value observer that a control's value was clamped.
    virtual void NotifyValueObserver() = 0;
    // Tells every action observer of the main frame that a button action was set.
    virtual void NotifyActionObservers() = 0;
    // Selects or deselects the control index in the panel view.
    virtual void SelectControl(int index, bool select) = 0;
    // Empties the settings window, which also drops the frame's value and action observers.
    virtual void ClearControlSettings() = 0;
    // The control whose settings the frame opens at its next idle pass (null: none).
    virtual void SetPendingEdit(CPlacedControl* control) = 0;
    // Whether the settings window is shown and shows this control index.
    virtual bool IsControlSettingsShowing(int index) = 0;
    // Points the shown settings window at the control and refreshes its panels in place.
    virtual void RefreshControlSettings(CPlacedControl* control) = 0;
    // Hides the settings window, points it at the control, replaces its panels with the builder's
    // (none for eNoPanels), fits and shows it.
    virtual void RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder) = 0;

    // --- Command history: what the main frame shows of the current template's history -----------
    // Enables the Undo and Redo items and relabels them with the commands' names.
    virtual void UpdateEditMenu(bool canUndo, bool canRedo) = 0;
    // The title: the template's file name, with "*" while it is unsaved.
    virtual void UpdateTitle() = 0;
    virtual void UpdateTemplateMenu() = 0;
    // Marks the frame for repainting at the next idle pass.
    virtual void InvalidateFrame() = 0;
    // Gives the main frame the keyboard focus (after Undo and Redo).
    virtual void FocusMainFrame() = 0;
    // Hides the control settings window, which also empties it.
    virtual void HideControlSettings() = 0;
    // Selects the current template again after its settings changed: panel, title, menus and
    // auto-complete words.
    virtual void ReselectCurrentTemplate() = 0;

    // --- Names ------------------------------------------------------------------------------------
    // Remembers the whole phrase for the auto-complete list and, when it has several words, each
    // of its words.
    virtual void AddAutoCompletePhrase(const wxString& phrase) = 0;
    // The abbreviator with the program's dictionary.
    virtual CStringAbbreviator& GetAbbreviator() = 0;

    // --- Unit formats -----------------------------------------------------------------------------
    // While on, templates of units that write a bank as one stream read and write their body
    // alone, without the message's header.
    virtual bool IsBulkStreamMode() const = 0;
    virtual void SetBulkStreamMode(bool bulkStreamMode) = 0;
};
