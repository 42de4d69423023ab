/*
 * Drives the main frame for tests: sends its menu commands, builds template messages and saves
 * them to files, and answers the dialogs that open on the way. A modal dialog blocks the command
 * that opened it, so whatever answers it has to be in place before the command is sent.
 */
#include "FrameCommands.h"

#include <memory>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filename.h>

#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/TemplateFileDialog.h"
#include "model/BaseControlState.h"
#include "model/TrivexQXTemplate.h"
#include "model/TrivexTemplate.h"
#include "support/ModalDialogScript.h"

void RunMenuCommand(CMainFrame* frame, int id, bool checked)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    event.SetInt(checked ? 1 : 0);
    // The event is handled before this call returns, so a modal dialog the command opens has also
    // ended by then.
    frame->GetEventHandler()->ProcessEvent(event);
}

bool RunNewCommand(CMainFrame* frame)
{
    // The script must exist before the command is sent, because the dialog runs inside it. The
    // result is true only when exactly this one dialog was answered.
    const ModalDialogScript script({ModalDialogScript::Cancel()});
    RunMenuCommand(frame, kIdNew);
    return script.GetAnswered() == std::vector<wxString>{"CTemplateSettings"};
}

CSysExStream QXTemplateMessage(const wxString& name)
{
    CTrivexQXTemplate qx;
    qx.SetName(name);
    return qx.ToSysEx();
}

CSysExStream TrivexTemplateMessage()
{
    CTrivexTemplate trivex;
    for (int index = 0; index < 8; ++index)
    {
        // Index 0 becomes "Trivex 1" with LSB number 20, and index 7 becomes "Trivex 8" with 27.
        CBaseControlState* state = trivex.GetControlState(index);
        state->SetName(wxString::Format("Trivex %d", index + 1));
        state->SetControlType(eMIDICC, false);
        state->SetMIDIControlLSBNum(static_cast<unsigned char>(20 + index));
    }
    return trivex.ToSysEx();
}

wxString WriteMessage(const std::string& path, const CSysExStream& message)
{
    const wxString name = wxString::FromUTF8(path.c_str());
    message.SaveToFile(wxFileName(name), false);
    return name;
}

namespace
{
wxDialog* FindModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}
} // namespace

bool RunWithModalDialog(const std::function<void()>& action, const std::function<void(wxDialog&)>& whileOpen)
{
    auto shown = std::make_shared<bool>(false);
    // Queued before the action, so the modal dialog's own event loop runs it while action() is
    // still blocked.
    wxTheApp->CallAfter([shown, whileOpen] {
        wxDialog* dialog = FindModalDialog();
        if (dialog == nullptr)
            return;
        *shown = true;
        whileOpen(*dialog);
        // EndModal is only valid on a dialog that is still modal, and whileOpen may have ended it
        // already.
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    action();
    // Without a dialog the call is still waiting: let it run now, finding nothing.
    wxTheApp->ProcessPendingEvents();
    return *shown;
}

ScopedFileChoice::ScopedFileChoice(const wxString& path)
    : m_proposed(std::make_shared<wxString>())
{
    // The lambda holds the shared string rather than this object, so it stays valid for as long as
    // the chooser is kept.
    std::shared_ptr<wxString> proposed = m_proposed;
    SetTemplateFileChooser([proposed, path](wxString& chosen, bool) {
        *proposed = chosen;
        if (path.empty())
            return wxID_CANCEL;
        chosen = path;
        return wxID_OK;
    });
}

ScopedFileChoice::~ScopedFileChoice()
{
    SetTemplateFileChooser({});
}
