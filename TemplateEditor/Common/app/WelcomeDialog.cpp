/*
 * Offers a first task as a set of radio buttons and, on OK, sends the chosen one to the main frame
 * as a menu command. CreateControls loads the layout, puts the product name into the labels and
 * takes out tasks that cannot be offered; Create then fits the window to what is left. Controls
 * are found by name and may be null, so they are tested before use. OnOK ends the dialog first,
 * then runs the task, and settles the start-up preference last.
 */
#include "app/WelcomeDialog.h"

#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "app/WindowHelpers.h"
#include "midi/MIDIDeviceManager.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWelcomeDialog, wxDialog);

wxBEGIN_EVENT_TABLE(CWelcomeDialog, wxDialog)
    EVT_BUTTON(wxID_OK, CWelcomeDialog::OnOK)
    EVT_CHAR_HOOK(CWelcomeDialog::OnCharHook)
    EVT_CLOSE(CWelcomeDialog::OnClose)
wxEND_EVENT_TABLE()

namespace
{
const char kLayoutName[] = "ID_WELCOMEDIALOG";

// Gives null both when the layout has no control of that name and when the control is of another
// class than T.
template <typename T>
T* FindControl(wxWindow* dialog, const char* name)
{
    return wxDynamicCast(dialog->FindWindow(XRCID(name)), T);
}

// A missing option counts as off, so RunChosenTask passes over it.
bool IsOn(const wxRadioButton* option)
{
    return option != nullptr && option->GetValue();
}
} // namespace

CWelcomeDialog::CWelcomeDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CWelcomeDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    CreateControls(parent, id, caption, pos, size, style);
    // Fitted with its lower bound reset: the layout's was that of every task.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CWelcomeDialog::CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
    {
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
        // An empty dialog, so that the caller's modal run still has a window to close.
        wxDialog::Create(parent, id, caption, pos, size, style);
        return;
    }
    // With the layout loaded, the id is the one argument of the caller that still applies;
    // caption, position, size and style serve the empty dialog above.
    SetId(id);

    m_pIntroText = FindWindow(XRCID("wxID_STATIC"));
    m_pNewTemplate = FindControl<wxRadioButton>(this, "Create_A_New_Template");
    m_pListen = FindControl<wxRadioButton>(this, "Listen_For_A_Template");
    m_pUpdateOS = FindControl<wxRadioButton>(this, "Update_The_OS");
    m_pBulkDumps = FindControl<wxRadioButton>(this, "Send_Bulk_Dumps");
    m_pReadHelp = FindControl<wxRadioButton>(this, "Read_The_Help_File");
    m_pNothing = FindControl<wxRadioButton>(this, "Nothing");
    m_pDontShowAgain = FindControl<wxCheckBox>(this, "Dont_Show_Again");

    CEditorApp& app = wxGetApp();
    const wxString product = app.GetProductName();
    // The casts give the list one element type, as its controls are of different classes.
    for (wxWindow* control : {m_pIntroText, static_cast<wxWindow*>(m_pNewTemplate), static_cast<wxWindow*>(m_pListen),
                              static_cast<wxWindow*>(m_pUpdateOS), static_cast<wxWindow*>(m_pBulkDumps),
                              static_cast<wxWindow*>(m_pReadHelp), static_cast<wxWindow*>(m_pNothing),
                              static_cast<wxWindow*>(m_pDontShowAgain)})
        if (control != nullptr)
            ReplaceInLabel(control, "$PRODUCT$", product);

    // Tasks that talk to the unit need a MIDI device; the unit must have the OS update and the
    // bulk dumps, the latter as separate messages.
    const bool haveDevices = GetNumMIDIDevices() != 0;
    // A true second argument takes the option out. With no devices all three options go; with a
    // device but no OS update, m_pUpdateOS goes and m_pListen stays. This must come before Create
    // fits the window, or the size would still count the removed options.
    if (m_pListen != nullptr)
        RemoveFromLayout(m_pListen, !haveDevices);
    if (m_pUpdateOS != nullptr)
        RemoveFromLayout(m_pUpdateOS, !(app.HasOSUpdate() && haveDevices));
    if (m_pBulkDumps != nullptr)
        RemoveFromLayout(m_pBulkDumps, !(app.HasBulkDumps() && !app.IsBulkDumpSingleMessage() && haveDevices));
}

void CWelcomeDialog::OnOK(wxCommandEvent&)
{
    // wxGTK hides a modal dialog only by ending its loop: the loop ends now with 0, and the task
    // runs before ShowModal returns, its own dialogs over the main frame.
    if (IsModal())
        EndModal(0);
    else
        Hide();
    RunChosenTask();

    // Looked at after the task, because the task may have set a start-up action itself. With the
    // box ticked, a new template leaves eStartupNewTemplate in place, while listening leaves
    // eStartupWelcome, which becomes eStartupBlankWindow here.
    PreferenceValues& preferences = Preferences();
    if (m_pDontShowAgain != nullptr && m_pDontShowAgain->GetValue() && preferences.startupAction == eStartupWelcome)
        preferences.startupAction = eStartupBlankWindow;
}

void CWelcomeDialog::OnCharHook(wxKeyEvent& event)
{
    // Other keys are skipped so that typing and moving between the controls still work.
    if (event.GetKeyCode() == WXK_ESCAPE)
        EndWithoutTask();
    else
        event.Skip();
}

void CWelcomeDialog::OnClose(wxCloseEvent&)
{
    EndWithoutTask();
}

void CWelcomeDialog::EndWithoutTask()
{
    // OnOK ends the loop with 0 and this with wxID_CANCEL, so ShowModal's result tells the two
    // apart.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

// With no option on, nothing runs. Only the first two branches store a start-up action; for the
// others OnOK does it.
void CWelcomeDialog::RunChosenTask()
{
    const bool dontShowAgain = m_pDontShowAgain != nullptr && m_pDontShowAgain->GetValue();
    if (IsOn(m_pNothing))
    {
        if (dontShowAgain)
            Preferences().startupAction = eStartupBlankWindow;
    }
    else if (IsOn(m_pNewTemplate))
    {
        RunFrameCommand(kIdNew);
        if (dontShowAgain)
            Preferences().startupAction = eStartupNewTemplate;
    }
    else if (IsOn(m_pListen))
    {
        // Order matters: the device selection command is handled before the listen command is
        // sent, as RunFrameCommand returns only after its handler has.
        AskForMIDIDevice(true);
        RunFrameCommand(kIdListen);
    }
    else if (IsOn(m_pUpdateOS))
    {
        AskForMIDIDevice(false);
        RunFrameCommand(kIdUpdateOS);
    }
    else if (IsOn(m_pBulkDumps))
    {
        AskForMIDIDevice(false);
        RunFrameCommand(kIdBulkDumps);
    }
    else if (IsOn(m_pReadHelp))
        RunFrameCommand(kIdHelp);
}

void CWelcomeDialog::AskForMIDIDevice(bool input)
{
    wxGetApp().ShowMessage(wxString("You will need to select a MIDI ") + (input ? "input " : "output ") +
                               "device - please do so now before continuing.",
                           wxOK);
    RunFrameCommand(kIdSelectMIDIDevices);
}

// The command runs as if chosen from the frame's menu.
void CWelcomeDialog::RunFrameCommand(int id)
{
    CMainFrame* frame = wxGetApp().GetMainFrame();
    if (frame == nullptr)
        return;
    // ProcessEvent calls the handler at once, where a queued event would wait for the event loop.
    // The callers count on that for the order of their commands and for storing the preference
    // afterwards.
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
}
