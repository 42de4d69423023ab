#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/string.h>

#include "model/SysExStream.h"

class CMainFrame;
class CEditorTemplate;
class wxDialog;

// Helpers for the tests that drive the main frame's commands.

// Sends the menu command to the frame as a click on its item would (checked: the state a check
// item takes).
void RunMenuCommand(CMainFrame* frame, int id, bool checked = false);

// The message of a template of this edition named name (its defaults otherwise).
CSysExStream QXTemplateMessage(const wxString& name);
// The message of a Trivex template (another unit) whose first controls send CCs.
CSysExStream TrivexTemplateMessage();
// Writes the message to the file; returns the path.
wxString WriteMessage(const std::string& path, const CSysExStream& message);

// Runs action; when a modal dialog opens meanwhile, whileOpen gets it inside its event loop and
// the dialog is ended afterwards if whileOpen did not end it. Returns whether a dialog was shown.
bool RunWithModalDialog(const std::function<void()>& action, const std::function<void(wxDialog&)>& whileOpen);

// Answers every template file dialog with path (an empty path cancels it) while it lives.
class ScopedFileChoice
{
public:
    explicit ScopedFileChoice(const wxString& path);
    ~ScopedFileChoice();
    ScopedFileChoice(const ScopedFileChoice&) = delete;
    ScopedFileChoice& operator=(const ScopedFileChoice&) = delete;
    // The path the last dialog proposed.
    const wxString& Proposed() const { return *m_proposed; }

private:
    std::shared_ptr<wxString> m_proposed;
};
