#include "transfers/SelectMIDIDevices.h"

#include <cstdint>

#include <wx/choice.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "midi/MIDIDeviceManager.h"
#include "transfers/TransferHost.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSelectMIDIDevices, wxDialog);

namespace
{

const char kLayoutName[] = "ID_SELECTMIDIDEVICESDIALOG";

void* IndexAsClientData(int index)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(index));
}

// The device index of the list's selected item; -1 when no item is selected (the manager had no
// current device of that kind and the user picked none).
int SelectedDeviceIndex(wxChoice& list)
{
    const int item = list.GetSelection();
    if (item == wxNOT_FOUND)
        return -1;
    return static_cast<int>(reinterpret_cast<std::intptr_t>(list.GetClientData(item)));
}

// Selects the list's device with select; on success stores its name in preference. False, after
// telling the user with failureText, when its port could not be opened.
bool ApplyDevice(wxChoice* list, bool (*select)(int), wxString& preference, const wxString& failureText)
{
    if (!list || !list->IsEnabled())
        return true;
    const int index = SelectedDeviceIndex(*list);
    if (index < 0)
        return true;
    if (!select(index))
    {
        GetTransferHost().ShowMessage(failureText, wxOK);
        return false;
    }
    preference = GetMIDIDeviceName(index);
    return true;
}

} // namespace

CSelectMIDIDevices::CSelectMIDIDevices(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CSelectMIDIDevices::Create(wxWindow* parent, wxWindowID, const wxString&, const wxPoint&,
                                const wxSize&, long)
{
    if (!CreateControls(parent))
        return false;
    if (GetSizer())
        GetSizer()->Fit(this);
    Centre(wxBOTH);
    return true;
}

bool CSelectMIDIDevices::CreateControls(wxWindow* parent)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
        return false; // the resource loader has logged what is missing
    m_pInputList = wxDynamicCast(FindWindow(XRCID("Input_Midi_Device")), wxChoice);
    m_pOutputList = wxDynamicCast(FindWindow(XRCID("Output_Midi_Device")), wxChoice);
    if (!m_pInputList || !m_pOutputList)
    {
        wxLogError("The layout \"%s\" lacks its device lists.", kLayoutName);
        m_pInputList = m_pOutputList = nullptr;
        return false;
    }

    const int inputIndex = GetSelectedMIDIInput();
    const int outputIndex = GetSelectedMIDIOutput();
    m_initialInput = inputIndex;
    m_initialOutput = outputIndex;
    ITransferHost& host = GetTransferHost();
    m_initialInputPreference = host.InputDevicePreference();
    m_initialOutputPreference = host.OutputDevicePreference();
    for (int i = 0; i < GetNumMIDIDevices(); ++i)
    {
        const bool isInput = IsMIDIInputIndex(i);
        wxChoice* list = isInput ? m_pInputList : m_pOutputList;
        const int item = list->Append(GetMIDIDeviceName(i), IndexAsClientData(i));
        if (i == (isInput ? inputIndex : outputIndex))
            list->SetSelection(item);
    }
    m_pInputList->Enable(!m_pInputList->IsEmpty());
    m_pOutputList->Enable(!m_pOutputList->IsEmpty());

    Bind(wxEVT_BUTTON, &CSelectMIDIDevices::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CSelectMIDIDevices::OnCancel, this, wxID_CANCEL);
    return true;
}

void CSelectMIDIDevices::OnOK(wxCommandEvent&)
{
    ITransferHost& host = GetTransferHost();
    const bool inputSet = ApplyDevice(m_pInputList, &SelectMIDIInput, host.InputDevicePreference(),
                                      "Unable to set the input device.\n\n"
                                      "Perhaps it has been removed since the program was launched,\n"
                                      "or is already in use by another program.");
    const bool outputSet = ApplyDevice(m_pOutputList, &SelectMIDIOutput, host.OutputDevicePreference(),
                                       "Unable to set the output device.\n\n"
                                       "Perhaps it has been removed since the program was launched,\n"
                                       "or is already in use by another program.");
    RequestMIDIRelease();
    RequestMIDIReopen();
    // On a failure the dialog stays open, so the user can pick another device or cancel.
    if (inputSet && outputSet)
        EndModal(0);
}

void CSelectMIDIDevices::OnCancel(wxCommandEvent&)
{
    // An OK that failed on one kind may have selected the other: that goes back too.
    ITransferHost& host = GetTransferHost();
    if (GetSelectedMIDIInput() != m_initialInput && m_initialInput >= 0 && SelectMIDIInput(m_initialInput))
        host.InputDevicePreference() = m_initialInputPreference;
    if (GetSelectedMIDIOutput() != m_initialOutput && m_initialOutput >= 0 && SelectMIDIOutput(m_initialOutput))
        host.OutputDevicePreference() = m_initialOutputPreference;
    EndModal(-1);
}

void ShowSelectMIDIDevices(wxWindow* parent)
{
    CSelectMIDIDevices dialog(parent);
    if (dialog.GetInputList())
        dialog.ShowModal();
}
