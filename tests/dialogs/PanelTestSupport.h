#pragma once

// Shared pieces of the property-panel tests: a main frame of the application's own with a Trivex
// QX template as its current one, panels created from the bundle's layouts inside the frame's
// settings window for a placed control of that template, and the events of a user's clicks.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/debug.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/MainFrame.h"
#include "dialogs/EditControlDialog.h"
#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/PlacedControl.h"
#include "model/TrivexQXTemplate.h"
#include "support/TestApp.h"
#include "support/TestLayouts.h"
#include "support/WxStringPrinter.h"

class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadTestLayouts());
        // A failed wxWidgets check (a sizer flag the layout should not use, a bad selection)
        // fails the test instead of opening a dialog that nobody answers.
        m_previousAssertHandler = wxSetAssertHandler(&PanelTest::FailOnAssert);

        m_frame = new CMainFrame("Panels", wxDefaultPosition, wxSize(400, 300), wxDEFAULT_FRAME_STYLE);
        ASSERT_TRUE(m_frame->Create());
        GetTestApp().SetMainFrame(m_frame);
        m_template = new CTrivexQXTemplate;
        m_frame->AddTemplate(m_template); // the frame owns it and makes it current
        m_window = dynamic_cast<CEditControlDialog*>(m_frame->GetSettingsWindow());
        ASSERT_NE(m_window, nullptr);
    }

    void TearDown() override
    {
        if (m_frame != nullptr)
        {
            // The settings window's order when it is emptied: observers first, then the panels.
            m_frame->ClearObservers();
            m_window->DestroyChildren();
            GetTestApp().SetMainFrame(nullptr);
            delete m_frame;
        }
        GetTestApp().ClearFrameCalls();
        wxSetAssertHandler(m_previousAssertHandler);
    }

    static void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                             const wxString& msg)
    {
        ADD_FAILURE() << "wxWidgets check failed: " << cond << " " << msg << " in " << func << " at " << file
                      << ":" << line;
    }

    CBaseControlState& State(int index) { return *m_template->GetControlState(index); }

    // Shows the settings window for the control, as the panel builders leave it, with one panel
    // of the given class made by its default constructor, Create and SetControl.
    template <class Panel>
    Panel* Open(int index)
    {
        CPlacedControl placed(index, m_template->GetControlState(index));
        m_window->SetControl(&placed);
        auto* panel = new Panel;
        panel->Create(m_window, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        m_window->GetSizer()->Add(panel, 0, wxEXPAND, 5);
        EXPECT_TRUE(panel->SetControl(&placed));
        m_window->GetSizer()->Fit(m_window);
        m_window->Show();
        return panel;
    }

    template <class T>
    static T* Get(wxWindow* panel, const char* name)
    {
        T* control = wxDynamicCast(panel->FindWindow(name), T);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Taken out of the layout by the panel (hidden and out of its sizer).
    static bool IsRemoved(wxWindow* panel, const char* name)
    {
        wxWindow* control = panel->FindWindow(name);
        EXPECT_NE(control, nullptr) << name;
        return control != nullptr && !control->IsShown() && control->GetContainingSizer() == nullptr;
    }
    static bool IsOffered(wxWindow* panel, const char* name)
    {
        wxWindow* control = panel->FindWindow(name);
        EXPECT_NE(control, nullptr) << name;
        return control != nullptr && control->IsShown() && control->GetContainingSizer() != nullptr;
    }

    // The user's actions, as the controls report them.
    static void Send(wxWindow* control, wxEventType type, int value)
    {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        event.SetInt(value);
        control->GetEventHandler()->ProcessEvent(event);
    }
    static void Click(wxRadioButton* radio)
    {
        radio->SetValue(true);
        Send(radio, wxEVT_RADIOBUTTON, 1);
    }
    static void Click(wxCheckBox* box)
    {
        box->SetValue(!box->GetValue());
        Send(box, wxEVT_CHECKBOX, box->GetValue() ? 1 : 0);
    }
    static void Choose(wxChoice* choice, int item)
    {
        choice->SetSelection(item);
        Send(choice, wxEVT_CHOICE, item);
    }
    // Types the text into the field and leaves it.
    static void Enter(NumberTextCtrl* field, const wxString& text)
    {
        field->ChangeValue(text);
        wxFocusEvent event(wxEVT_KILL_FOCUS, field->GetId());
        event.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(event);
    }
    // What a refresh of the settings window (a command's, an undo's) does to its panels: they
    // load their fields from the control state again.
    void Reload() { m_window->ReloadPanels(); }

    static wxString Text(wxWindow* panel, const char* name) { return Get<wxTextCtrl>(panel, name)->GetValue(); }
    static bool IsOn(wxWindow* panel, const char* name) { return Get<wxRadioButton>(panel, name)->GetValue(); }

    std::size_t Edits() const { return m_template->GetHistorySize(); }

    CMainFrame* m_frame = nullptr;
    CTrivexQXTemplate* m_template = nullptr; // owned by the frame
    CEditControlDialog* m_window = nullptr;

private:
    wxAssertHandler_t m_previousAssertHandler = nullptr;
};
