#include "support/ModalDialogScript.h"

#include <wx/dialog.h>
#include <wx/timer.h>

namespace
{
// Marks a dialog that an answer took: a new dialog may take the address of an old one.
int g_takenMark;
const int kPollMilliseconds = 5;

wxDialog* FindNewestOpenDialog()
{
    wxDialog* newest = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window);
            dialog != nullptr && dialog->IsModal() && dialog->GetClientData() != &g_takenMark)
            newest = dialog;
    return newest;
}
} // namespace

// Looks for the dialog of one answer. Each answer has a timer of its own, so that a dialog opened
// from inside an answer is found while that answer's timer is still busy.
class ModalDialogScript::Poller : public wxTimer
{
public:
    Poller(ModalDialogScript& script, std::size_t index) : m_script(script), m_index(index) {}

    void Notify() override
    {
        wxDialog* dialog = FindNewestOpenDialog();
        if (dialog == nullptr)
            return;
        Stop();
        m_script.Take(m_index, *dialog);
    }

private:
    ModalDialogScript& m_script;
    std::size_t m_index;
};

ModalDialogScript::ModalDialogScript(std::vector<Answer> answers) : m_answers(std::move(answers))
{
    for (std::size_t index = 0; index <= m_answers.size(); ++index)
        m_pollers.push_back(std::make_unique<Poller>(*this, index));
    m_pollers.front()->Start(kPollMilliseconds);
}

ModalDialogScript::~ModalDialogScript()
{
    for (const auto& poller : m_pollers)
        poller->Stop();
}

ModalDialogScript::Answer ModalDialogScript::Cancel()
{
    return [](wxDialog&) {};
}

void ModalDialogScript::Take(std::size_t index, wxDialog& dialog)
{
    dialog.SetClientData(&g_takenMark);
    const wxString name = dialog.GetClassInfo()->GetClassName();
    if (index < m_answers.size())
    {
        m_answered.push_back(name);
        m_pollers[index + 1]->Start(kPollMilliseconds);
        m_answers[index](dialog);
    }
    else
    {
        m_unexpected.push_back(name);
        m_pollers[index]->Start(kPollMilliseconds);
    }
    if (dialog.IsModal())
        dialog.EndModal(wxID_CANCEL);
}
