/*
 * Holds one control's settings and keeps those that depend on each other in step. A change of type
 * or of a range end is stored first, then the fields derived from it, and only then does
 * ClampValue, when asked for, adjust the snapshot value, because it reads type, action and both
 * ends. Changes of action and clamps are reported through the model host, while Reset and the
 * description methods work on the fields alone. Several fields change meaning with the type, so
 * code that reads them must look at the type first.
 */
#include "model/BaseControlState.h"

#include <algorithm>

#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/SettingNames.h"

CBaseControlState::CBaseControlState()
{
    // Most fields have no initializer, so a new field needs its default in Reset or it starts
    // indeterminate.
    CBaseControlState::Reset();
}

// Writes the fields directly instead of through the setters, so no observer is told and a state
// can be built without the model host.
void CBaseControlState::Reset()
{
    std::fill(m_rawBytes, m_rawBytes + kNumRawBytes, 0);
    m_name.clear();
    m_longName.clear();
    m_type = eMIDIDisabled;
    m_snapshotValue = 0;
    m_optionFlagA = false;
    m_optionFlagB = false;
    m_ports[ePortMIDI1] = true;
    m_ports[ePortMIDI2] = false;
    m_ports[ePortUSB] = true;
    m_ports[ePortUSB2] = false;
    m_ports[ePortUSB3] = false;
    m_portGroup = eGroupOwn;
    m_channelGroup = eGroupOwn;
    m_optionFlagC = false;
    m_optionFlagD = false;
    m_rangeInverted = false;
    m_optionFlagE = true;
    m_potCatchup = eCatchupDefault;
    m_lsbNumber = 0;
    m_msbNumber = 0;
    m_channelOrMMCDevice = 1;
    m_mmcControl = eMMCStop;
    m_displayFormat = eDisplay0To127;
    m_optionFlagG = true;
    m_optionByteH = 0;
    m_offValue = 0;
    m_onValue = 127;
    m_step = 1;
    m_action = eActionNormal;
    m_drumAutoOffTime = 0;
    m_drumOffSync = 0;
    m_sysExData = CSysExControlData();
    static const CPluginData::Param kUnlinked; // assigned, not built anew for every reset
    m_pluginParam = kUnlinked;
    m_continuous = false;
}

CControlDescription CBaseControlState::GetDescription() const
{
    CControlDescription description;
    description.nameLine = m_name;
    description.typeLine = GetMIDIControlTypeName(m_type);
    switch (m_type)
    {
    case eMIDIDisabled:
    case eMIDIAftertouch:
        break;
    case eMIDICC:
        description.firstDetailLine = wxString::Format("CC#: %d", m_lsbNumber);
        break;
    case eMIDINRPN:
    case eMIDIRPN:
        description.firstDetailLine = wxString::Format("LSB: %d", m_lsbNumber);
        description.secondDetailLine = wxString::Format("MSB: %d", m_msbNumber);
        break;
    case eMIDISysEx:
    {
        // A decoded length can exceed the bytes the record holds: show only those that exist.
        const int shown = std::min(static_cast<int>(m_sysExData.GetLength()) - 1, m_sysExData.GetDataSize());
        // A length of 0 makes the limit -1 and the loop does not run; a length of 9 with 5 bytes
        // held shows 5. An ordinary byte 10 prints as "0A ", and the place of the control's value
        // as "DV ".
        for (int i = 0; i < shown; ++i)
        {
            const unsigned char byte = m_sysExData.GetDataByte(i);
            description.firstDetailLine +=
                byte == CSysExControlData::kValueByte ? wxString("DV ") : wxString::Format("%2.2X ", byte);
        }
        break;
    }
    case eMIDIMMC:
        description.nameLine = GetMMCControlName(m_mmcControl);
        description.firstDetailLine = wxString::Format("Device: %d", m_channelOrMMCDevice);
        description.secondDetailLine = "Command: " + GetMMCControlName(m_mmcControl);
        break;
    case eMIDINoteOn:
    case eMIDINoteOff:
        description.firstDetailLine = "Note: " + GetNoteName(m_lsbNumber);
        description.secondDetailLine = wxString::Format("Velocity: %d", m_offValue);
        break;
    case eMIDIProgramChange:
        description.firstDetailLine = wxString::Format("PG: %d", m_offValue);
        break;
    // The note is in the off value here, not in the LSB number as for Note On and Note Off.
    case eMIDIDrumNote:
        description.firstDetailLine = "Note: " + GetNoteName(m_offValue);
        break;
    default: // Bank Select, Pitch Bend and any type the editor does not know
        description.highLine = wxString::Format("High: %d", m_onValue);
        description.lowLine = wxString::Format("Low: %d", m_offValue);
        break;
    }
    // MMC is left out because the same field then holds its device number.
    if (m_type != eMIDIDisabled && m_type != eMIDISysEx && m_type != eMIDIMMC)
        description.channelLine = wxString::Format("Channel: %d", m_channelOrMMCDevice);
    return description;
}

wxString CBaseControlState::GetDisplayName() const
{
    if (m_type == eMIDIMMC)
        return GetMMCControlName(m_mmcControl);
    // GetLongName falls back to the name, so an empty long name gives no brackets. Name "Cut" with
    // long name "Cutoff" gives "Cut (Cutoff)".
    if (GetLongName() != m_name)
        return m_name + " (" + GetLongName() + ")";
    return m_name;
}

bool CBaseControlState::HasValueRange() const
{
    switch (m_type)
    {
    case eMIDIMMC:
    case eMIDINoteOn:
    case eMIDINoteOff:
    case eMIDIProgramChange:
        return false;
    default:
        return true;
    }
}

void CBaseControlState::SetControlType(eMIDIControlType type, bool clamp)
{
    m_type = type;
    if (type == eMIDIMMC)
        m_displayFormat = eDisplayMMC;
    else if (m_displayFormat == eDisplayMMC)
        m_displayFormat = eDisplay0To127;
    // Overwrites any earlier option flag C, so a caller with a value of its own must set it after
    // the type.
    m_optionFlagC = type != eMIDINRPN && type != eMIDIRPN;
    if (clamp)
        ClampValue();
}

void CBaseControlState::SetName(const wxString& name)
{
    m_name = name;
    m_pluginParam.shortName = name;
}

// Does not clamp, although ClampValue depends on the action: the snapshot value follows at the
// next clamp.
void CBaseControlState::SetAction(eButtonAction action)
{
    m_action = action;
    GetModelHost().NotifyActionObservers();
}

bool CBaseControlState::SetOnValue(int value, bool clamp)
{
    m_onValue = value;
    m_rangeInverted = m_onValue < m_offValue;
    // Without clamp the result is false even if the snapshot value is now out of range. For a
    // continuous CC with off value 0 and snapshot 100, an on value of 50 with clamp brings the
    // snapshot to 50 and returns true.
    return clamp && ClampValue();
}

bool CBaseControlState::SetOffValue(int value, bool clamp)
{
    m_offValue = value;
    m_rangeInverted = m_onValue < m_offValue;
    return clamp && ClampValue();
}

void CBaseControlState::SetPluginParam(const CPluginData::Param& param)
{
    m_pluginParam = param;
    if (param.IsLinked())
    {
        // The names are written directly, since SetName would also write the short name of the
        // parameter just stored.
        m_name = param.shortName;
        m_longName = param.name;
        SetControlType(eMIDICC, true);
    }
    else
    {
        m_name.clear();
        m_longName.clear();
        // ClampValue returns at once for a disabled control, so unlinking keeps the snapshot value
        // and does not tell the value observer.
        SetControlType(eMIDIDisabled, true);
    }
    m_lsbNumber = 0;
}

bool CBaseControlState::ClampValue()
{
    if (m_type == eMIDIDisabled || m_type == eMIDIDrumNote)
        return false;

    const int entryValue = m_snapshotValue;
    // Comes before the Note On test, so a normal Note On button takes its off value, the velocity,
    // while other Note On controls get 0.
    if (m_action == eActionNormal && !m_continuous)
    {
        // A normal button sends its off value as its snapshot.
        m_snapshotValue = m_offValue;
    }
    else if (m_type == eMIDINoteOn)
    {
        m_snapshotValue = 0;
    }
    else
    {
        // The ends are sorted because the range may be inverted. With on value 20 and off value
        // 100, a snapshot of 110 becomes 100 and one of 5 becomes 20.
        const int high = std::max(m_onValue, m_offValue);
        const int low = std::min(m_onValue, m_offValue);
        if (entryValue > high)
            m_snapshotValue = high;
        if (entryValue < low)
            m_snapshotValue = low;
    }
    // Told even when the value stayed the same; only the return value reports a change.
    GetModelHost().NotifyValueObserver();
    return m_snapshotValue != entryValue;
}

// A hand-kept list: a new field takes no part until it is added here. Of the raw bytes only index
// 0 counts, and a rename shows through m_name.
bool CBaseControlState::operator==(const CBaseControlState& other) const
{
    return m_name == other.m_name && m_type == other.m_type && m_optionFlagA == other.m_optionFlagA &&
           m_optionFlagB == other.m_optionFlagB &&
           std::equal(m_ports, m_ports + kNumMIDIPorts, other.m_ports) && m_portGroup == other.m_portGroup &&
           m_channelGroup == other.m_channelGroup && m_optionFlagC == other.m_optionFlagC &&
           m_optionFlagD == other.m_optionFlagD && m_optionFlagE == other.m_optionFlagE &&
           m_rangeInverted == other.m_rangeInverted && m_potCatchup == other.m_potCatchup &&
           m_lsbNumber == other.m_lsbNumber && m_msbNumber == other.m_msbNumber &&
           m_channelOrMMCDevice == other.m_channelOrMMCDevice && m_mmcControl == other.m_mmcControl &&
           m_displayFormat == other.m_displayFormat && m_optionFlagG == other.m_optionFlagG &&
           m_offValue == other.m_offValue && m_onValue == other.m_onValue && m_action == other.m_action &&
           m_step == other.m_step && m_optionByteH == other.m_optionByteH &&
           m_sysExData == other.m_sysExData && m_pluginParam.name == other.m_pluginParam.name &&
           m_pluginParam.index == other.m_pluginParam.index && m_rawBytes[0] == other.m_rawBytes[0];
}
