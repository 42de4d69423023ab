#pragma once

#include <map>
#include <set>

#include <wx/dialog.h>
#include <wx/string.h>

#include "model/TemplateLocalData.h"

class CEditorTemplate;
class wxBookCtrlBase;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxTextCtrl;
class wxWindow;

// The Template menu's "Template settings": a modal dialog over a copy of the template's names and
// global settings (layout "ID_TEMPLATEDIALOG", a book "Template_Settings" of three pages, the
// keyboard page "Keyboard_Panel" last). OK hands the new record to the current template as one
// "Edit Template Settings" command; OK with nothing edited, and Cancel, change nothing.
//
// OK stores only what the user edited: a setting whose control still shows what it was filled
// with keeps its stored value, so that values a field cannot show (beyond a spin's range, a mode
// a choice does not offer) survive. Controls the unit does not have are taken out of the layout;
// they are still filled, but never read.
class CTemplateSettings : public wxDialog
{
public:
    static constexpr int kDialogID = 10018;

    CTemplateSettings() = default;
    CTemplateSettings(wxWindow* parent, CTemplateLocalData& data, wxWindowID id = kDialogID,
                      const wxString& caption = wxGetTranslation("Template settings"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = wxDEFAULT_DIALOG_STYLE);

    // Copies data into the working copy and builds the controls from the layout. Without the
    // layout the error is logged and the dialog is an empty one that can only be closed.
    bool Create(wxWindow* parent, CTemplateLocalData& data, wxWindowID id = kDialogID,
                const wxString& caption = wxGetTranslation("Template settings"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

private:
    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);
    // Takes out of the layout what the device profile does not serve, and the pages left empty.
    void RemoveUnsupportedControls();
    void UpdateControls();
    // Takes the control (and its label) out of the layout when remove is set, and remembers it.
    void RemoveWithLabel(wxWindow* control, wxWindow* label, bool remove);
    // Remembers what every control shows now, as UpdateControls filled it.
    void NoteShownValues();
    // The control is in the layout and shows another value than it was filled with.
    bool IsEdited(const wxWindow* control) const;
    bool IsInLayout(const wxWindow* control) const;

    void OnOverrideChannelUpdated(wxCommandEvent& event);
    void OnGroupPageCountUpdated(wxCommandEvent& event);
    void OnGroupPageNumberUpdated(wxCommandEvent& event);
    void OnKeyboardChannelUpdated(wxCommandEvent& event);
    void OnVelocityCurveUpdated(wxCommandEvent& event);
    void OnOctaveUpdated(wxCommandEvent& event);
    void OnTransposeUpdated(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnRestoreDefaultsClick(wxCommandEvent& event);

    CTemplateLocalData* m_pTarget = nullptr; // the template's, changed only by the command
    CEditorTemplate* m_pOwner = nullptr;     // the template the dialog was opened over
    CTemplateLocalData m_working;
    wxString m_templateName; // bound to the name fields' validators
    wxString m_mfrName;
    bool m_bDefaultsRestored = false;
    std::set<const wxWindow*> m_removed;     // controls, labels and pages out of the layout
    std::map<const wxWindow*, int> m_shown;  // spin values, check states, choice selections
    std::map<const wxWindow*, wxString> m_shownText; // the two name fields

    wxTextCtrl* m_pTemplateName = nullptr;
    wxTextCtrl* m_pMfrName = nullptr;
    wxSpinCtrl* m_pOverrideChannel = nullptr;
    wxSpinCtrl* m_pGroupPageCount = nullptr;
    wxSpinCtrl* m_pGroupPageNumber = nullptr;
    wxChoice* m_pPadXType = nullptr;
    wxChoice* m_pPadYType = nullptr;
    wxChoice* m_pSynthByControl = nullptr;
    wxCheckBox* m_pSynthByMIDI = nullptr;
    wxCheckBox* m_pHybrid = nullptr;
    wxCheckBox* m_pAutoSnapshot = nullptr;
    wxCheckBox* m_pSynthTemplate = nullptr;
    wxCheckBox* m_pPotPickup = nullptr;
    wxSpinCtrl* m_pKeyboardChannel = nullptr;
    wxSpinCtrl* m_pVelocityCurve = nullptr;
    wxSpinCtrl* m_pOctave = nullptr;
    wxSpinCtrl* m_pTranspose = nullptr;
    wxCheckBox* m_pAftertouch = nullptr;
    wxCheckBox* m_pMIDIPort1 = nullptr;
    wxCheckBox* m_pMIDIPort2 = nullptr;
    wxCheckBox* m_pUSBPort = nullptr;
    wxCheckBox* m_pUSBPort2 = nullptr; // labelled, never filled nor read: the record has no field
    wxBookCtrlBase* m_pBook = nullptr;
    wxWindow* m_pTemplatePanel = nullptr;
    wxWindow* m_pKeyboardPanel = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CTemplateSettings);
    wxDECLARE_EVENT_TABLE();
};

// The Template menu's "Template settings" over parent for the template's settings, modal, with
// the dialog's id, caption and size; the caller selects its current template again afterwards.
void ShowTemplateSettings(wxWindow* parent, CEditorTemplate& editorTemplate);
