#pragma once

// Shared pieces of the field tests: a small template of four controls that keeps its commands in
// a real history, a command that sets a control's channel, and the key events of typing.

#include <memory>
#include <vector>

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "model/BaseControlState.h"
#include "model/Command.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "model/SysExHeader.h"
#include "model/TemplateLocalData.h"
#include "support/TestApp.h"

class CFourControlTemplate : public CEditorTemplate
{
public:
    CFourControlTemplate() : m_header(2), m_states(4) {}

    wxString GetTitle() override { return "Four controls"; }
    void SetName(const wxString&) override {}
    int GetSysExSize() override { return 0; }
    void SetDefaults() override {}
    CSysExHeader& GetHeader() override { return m_header; }
    bool GetZonesEnabled() override { return false; }
    void SetZonesEnabled(bool) override {}
    CTemplateLocalData& GetLocalData() override { return m_localData; }
    CTemplateGroupData* GetGroupData() override { return nullptr; }
    CSysExHeader& GetSysExHeader() override { return m_header; }
    int GetLastControlIndex() override { return static_cast<int>(m_states.size()) - 1; }
    CBaseControlState* GetControlState(int index) override
    {
        return index >= 0 && index < static_cast<int>(m_states.size()) ? &m_states[index] : nullptr;
    }
    bool ParseSysEx(const CSysExStream&, std::size_t&) override { return false; }
    CSysExStream BuildSysEx() override { return CSysExStream(); }

private:
    CSysExHeader m_header;
    CTemplateLocalData m_localData;
    std::vector<CBaseControlState> m_states;
};

// Sets the MIDI channel of its own copy of the placed control.
class CSetChannelTestCommand : public ICommand
{
public:
    CSetChannelTestCommand(CPlacedControl* control, int channel) : m_control(*control), m_channel(channel) {}

    void Do() override
    {
        m_previous = m_control.GetState()->GetMIDIChannelOrMMCDeviceNum();
        m_control.GetState()->SetMIDIChannelOrMMCDeviceNum(m_channel);
    }
    void Undo() override { m_control.GetState()->SetMIDIChannelOrMMCDeviceNum(m_previous); }
    bool Refresh(bool) override { return true; }
    wxString GetName() const override { return "Channel"; }

    int GetChannel() const { return m_channel; }
    int GetControlIndex() const { return m_control.GetIndex(); }

private:
    CPlacedControl m_control;
    int m_channel;
    int m_previous = 0;
};

// Sends a character key to the field as the keyboard would (validator first, then the field's
// own handlers): characters beyond Latin-1 come with no key code, only their Unicode value. True
// when every handler let the key through to the text entry's default processing.
inline bool SendKey(wxWindow* field, int keyCode, wxChar unicode = 0)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = keyCode;
    event.m_uniChar = unicode != 0 ? unicode : keyCode < WXK_START ? static_cast<wxChar>(keyCode) : 0;
    event.SetEventObject(field);
    event.SetId(field->GetId());
    return !field->GetEventHandler()->ProcessEvent(event);
}

// Types a character the way default processing would insert an accepted key: replacing the
// selection. False (and the text unchanged) when the field refused the key.
inline bool TypeKey(wxTextCtrl* field, wxChar key)
{
    if (!SendKey(field, key))
        return false;
    field->WriteText(wxString(key));
    return true;
}

// Lets the X server and the event loop deliver what is pending (simulated keys, focus changes),
// for a fifth of a second (an event loop, not a yield: see SettleInput).
inline void Settle()
{
    GetTestApp().RunEventLoopFor(200);
}

// Shows the frame and gives the field the keyboard with its text selected, so that simulated
// typing replaces it. False when the window did not get the keyboard (other suites' windows on the
// same X server may take it).
inline bool FocusForTyping(wxFrame* frame, wxTextCtrl* field)
{
    frame->Show();
    frame->Raise();
    for (int i = 0; i < 50 && !frame->IsShownOnScreen(); ++i)
        Settle();
    field->SetFocus();
    field->SelectAll();
    Settle();
    return wxWindow::FindFocus() == field;
}
