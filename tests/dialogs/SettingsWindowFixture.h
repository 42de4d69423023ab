#pragma once

// The settings-window tests run the whole application: the main frame with a template of this
// edition, its one settings window, its observers and its idle pass.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "support/AppSession.h"
#include "app/MainFrame.h"
#include "app/Observer.h"
#include "dialogs/EditControlDialog.h"
#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "support/TestApp.h"
#include "FieldTestSupport.h"

// An observer that counts its notifications.
class CCountingObserver : public IObserver
{
public:
    void Notify() override { ++count; }
    int count = 0;
};

class SettingsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        m_template = GetTestApp().CreateTemplate();
        m_frame->AddTemplate(m_template);
        m_settings = dynamic_cast<CEditControlDialog*>(m_frame->GetSettingsWindow());
        ASSERT_NE(m_settings, nullptr);
        GetTestApp().ClearFrameCalls();
    }

    void TearDown() override { GetTestApp().SetFirstSelectedControl(nullptr); }

    CBaseControlState* State(int index) { return m_template->GetControlState(index); }

    // Opens the control's settings as the panel view does, after giving it the type.
    void Open(int index, eMIDIControlType type)
    {
        State(index)->SetControlType(type, true);
        OpenAsIs(index);
    }
    void OpenAsIs(int index)
    {
        m_control = CPlacedControl(index, State(index));
        m_control.Edit(false);
    }

    // The class names of the window's children, top to bottom.
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        for (wxWindow* child : m_settings->GetChildren())
            names.push_back(wxString(child->GetClassInfo()->GetClassName()).ToStdString());
        return names;
    }
    std::vector<wxWindow*> Panels() const
    {
        std::vector<wxWindow*> panels;
        for (wxWindow* child : m_settings->GetChildren())
            panels.push_back(child);
        return panels;
    }

    template <class T>
    T* Field(const char* name) const
    {
        wxWindow* window = m_settings->FindWindow(XRCID(name));
        return window != nullptr ? dynamic_cast<T*>(window) : nullptr;
    }

    // The user's choice of item in a choice field, as wxWidgets reports it.
    static void Choose(wxChoice* choice, int item)
    {
        choice->SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(item);
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    }
    static void Click(wxCheckBox* box, bool checked)
    {
        box->SetValue(checked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetInt(checked ? 1 : 0);
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }
    static void Press(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    // Reloads the panels' fields from the control state, as a refresh of the window does.
    void Reload()
    {
        m_settings->ReloadPanels();
        Settle();
    }

    int HistorySize() const { return static_cast<int>(m_template->GetHistorySize()); }

    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
    CEditorTemplate* m_template = nullptr; // owned by the frame
    CEditControlDialog* m_settings = nullptr;
    CPlacedControl m_control;
};
