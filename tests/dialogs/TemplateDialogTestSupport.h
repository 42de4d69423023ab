#pragma once

// Shared pieces of the template dialog tests: the layouts, a Trivex QX template as the main
// frame's current template with a frame as the dialogs' parent, modal runs driven from inside
// their event loop, and the events of clicks and typing.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/xrc/xmlres.h>

#include "model/TrivexQXTemplate.h"
#include "support/TestApp.h"
#include "support/TestLayouts.h"

// What RunModal returns when the dialog was still open after the test's actions.
constexpr int kStillOpen = 99;

inline void LoadCommonLayouts()
{
    ASSERT_TRUE(LoadTestLayouts());
}

// Shows the dialog modally, runs whileOpen inside its event loop and returns the result the
// dialog ended with, or kStillOpen when it was still open afterwards.
inline int RunModal(wxDialog& dialog, const std::function<void()>& whileOpen)
{
    dialog.CallAfter([&dialog, whileOpen] {
        whileOpen();
        if (dialog.IsModal())
            dialog.EndModal(kStillOpen);
    });
    return dialog.ShowModal();
}

// Runs show, which opens a dialog modally, and whileOpen on that dialog inside its event loop;
// the dialog is ended afterwards if it is still open. False when no modal dialog appeared.
inline bool RunShownModal(const std::function<void()>& show, const std::function<void(wxDialog&)>& whileOpen)
{
    // The queued call outlives this function when no dialog opened: it then finds the run over
    // and does nothing, instead of closing the next test's dialog.
    struct Run
    {
        bool found = false;
        bool over = false;
    };
    const auto run = std::make_shared<Run>();
    wxTheApp->CallAfter([run, whileOpen] {
        if (run->over)
            return;
        for (wxWindow* window : wxTopLevelWindows)
        {
            wxDialog* dialog = dynamic_cast<wxDialog*>(window);
            if (dialog == nullptr || !dialog->IsModal())
                continue;
            run->found = true;
            whileOpen(*dialog);
            if (dialog->IsModal())
                dialog->EndModal(kStillOpen);
            return;
        }
    });
    show();
    run->over = true;
    return run->found;
}

template <typename T>
T* Find(wxWindow& dialog, const char* name)
{
    return wxDynamicCast(dialog.FindWindow(XRCID(name)), T);
}

inline void Click(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Ticks or unticks the box as a click would: the value changes, then the box tells the dialog.
inline void SetTick(wxCheckBox* box, bool on)
{
    ASSERT_NE(box, nullptr);
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// Puts a number into the spin field as the field holds it once it is typed, then sends the field's
// text event. For the dialogs' logic around a value; what typing itself does (a replacement's
// emptied text, refused keys) is for the RealKeyboard tests.
inline void TypeInto(wxSpinCtrl* spin, const wxString& text)
{
    ASSERT_NE(spin, nullptr);
    spin->SetValue(text);
    long number = 0;
    wxCommandEvent event(wxEVT_TEXT, spin->GetId());
    event.SetEventObject(spin);
    event.SetString(text);
    event.SetInt(text.ToLong(&number) ? static_cast<int>(number) : spin->GetValue());
    spin->GetEventHandler()->ProcessEvent(event);
}

// A window taken out of its dialog's layout: hidden and in no sizer.
inline bool IsOutOfLayout(const wxWindow* window)
{
    return window != nullptr && !window->IsShown() && window->GetContainingSizer() == nullptr;
}

inline bool IsInLayout(const wxWindow* window)
{
    return window != nullptr && window->IsShown() && window->GetContainingSizer() != nullptr;
}

// A fresh Trivex QX template as the main frame's current template, and a frame to parent the
// dialogs; the profile switches and the recorded calls are reset around each test.
class TemplateDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadCommonLayouts();
        m_frame = new wxFrame(nullptr, wxID_ANY, "Template dialogs");
        m_template = std::make_unique<CTrivexQXTemplate>();
        GetTestApp().SetCurrentTemplate(m_template.get());
        GetTestApp().ClearProfileSwitches();
        GetTestApp().ClearFrameCalls();
    }
    void TearDown() override
    {
        GetTestApp().SetCurrentTemplate(nullptr);
        GetTestApp().ClearProfileSwitches();
        m_frame->Destroy();
    }

    using Switch = CTestApp::eProfileSwitch;
    void SetSwitch(Switch question, bool answer) { GetTestApp().SetProfileSwitch(question, answer); }

    wxFrame* m_frame = nullptr;
    std::unique_ptr<CTrivexQXTemplate> m_template;
};
