/*
 * Edits the two MMC settings of a control: the device number in a number field and the transport
 * command in a group of radio buttons. CreateControls finds the widgets in the layout,
 * ControlChanged ties the number field to its command factory and LoadFields copies the state into
 * both. A change by the user goes back as a command, never as a direct write to the state.
 */
#include "dialogs/MMCDialog.h"

#include "app/EditorApp.h"
#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMMCDialog, wxPanel);

namespace
{
// The MMC device number shares the state's channel setting.
CommandCreator<CSetMIDIChannelOrMMCDeviceNumCommand> deviceNumberCreator;
} // namespace

CMMCDialog::CMMCDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

void CMMCDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_MMCDIALOG"))
        return;
    FindNumberField(m_pDeviceNumber, "MMC_Device_Number");
    Require(m_commands.Find(this,
                            {{"ID_PLAY", eMMCPlay},
                             {"ID_DEFPLAY", eMMCDefPlay},
                             {"ID_STOP", eMMCStop},
                             {"ID_RECORD", eMMCRecord},
                             {"ID_FORWARD", eMMCForward},
                             {"ID_REWIND", eMMCRewind},
                             {"ID_RECEXIT", eMMCRecordExit},
                             {"ID_RECPAUSE", eMMCRecordPause},
                             {"ID_PAUSE", eMMCPause},
                             {"ID_EJECT", eMMCEject},
                             {"ID_ERRRESET", eMMCErrReset},
                             {"ID_CHASE", eMMCChase},
                             {"ID_MMCRESET", eMMCReset}},
                            "ID_NOMMCCOMMAND"));
    // Stops when a widget was not found, because the lines below dereference the number field
    // without a check.
    if (!IsComplete())
        return;

    // Replaces the field's default range of 0 to 127 with the limit the application gives.
    m_pDeviceNumber->SetRange(0, wxGetApp().GetMaxMMCDeviceNumber());
    Bind(wxEVT_RADIOBUTTON, &CMMCDialog::OnCommandSelected, this);
    Arrange(kFit | kSizeHints);
}

void CMMCDialog::ControlChanged()
{
    BindNumberField(m_pDeviceNumber, deviceNumberCreator);
}

void CMMCDialog::LoadFields(const CBaseControlState& state)
{
    m_commands.Select(state.GetMMCControlType());
    m_pDeviceNumber->SetNumber(state.GetMIDIChannelOrMMCDeviceNum());
}

void CMMCDialog::OnCommandSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    int command = 0;
    // The button's window id is translated to its command first, and an id outside the group
    // submits nothing. Nor does the command the state already has, so clicking it adds no empty
    // step.
    if (state != nullptr && m_commands.GetValue(event.GetId(), command) && command != state->GetMMCControlType())
        Submit(std::make_unique<CSetMMCControlTypeCommand>(GetControl(), static_cast<eMMCControl>(command)));
}
