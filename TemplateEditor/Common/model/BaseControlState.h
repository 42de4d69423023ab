#pragma once

#include <wx/string.h>

#include "model/ControlDescription.h"
#include "model/ControlTypes.h"
#include "model/PluginData.h"
#include "model/SysExControlData.h"

// Everything the unit needs to know about one physical control: its names, the MIDI message it
// sends and how, and flags that only the unit formats carry (option flags A to G, option byte H,
// five raw bytes).
//
// Plain setters take any value: the editors enforce ranges, and ClampValue keeps the snapshot
// value inside the range the other settings give. Setters that can move that range take a clamp
// flag: decoders pass false (a template clamps every state after a load), editors pass true.
//
// A state is a value: copying copies every field, the plug-in parameter and the continuous flag
// included. No class derives from it, so that the codecs' calls of its accessors compile to plain
// reads and writes of its fields.
class CBaseControlState final
{
public:
    static const int kNumRawBytes = 5;

    // A reset state with option flag F false.
    CBaseControlState();
    virtual ~CBaseControlState() = default;
    CBaseControlState(const CBaseControlState&) = default;
    CBaseControlState& operator=(const CBaseControlState&) = default;

    // The status-bar, label and tool-tip lines for this state.
    virtual CControlDescription GetDescription() const;
    // MMC controls: the MMC command's name; otherwise "name (long name)" when the long name
    // differs from the name, else the name.
    virtual wxString GetDisplayName() const;
    // False for the types whose value is fixed by the message: MMC, Note On/Off, Program Change.
    virtual bool HasValueRange() const;

    virtual eMIDIControlType GetType() const { return m_type; }
    virtual const wxString& GetName() const { return m_name; }
    // The long name, or the name when the long name is empty.
    virtual const wxString& GetLongName() const { return m_longName.empty() ? m_name : m_longName; }
    virtual int GetSnapshotValue() const { return m_snapshotValue; }
    virtual bool IsOptionFlagA() const { return m_optionFlagA; }
    virtual bool IsOptionFlagB() const { return m_optionFlagB; }
    virtual bool IsOptionFlagF() const { return m_optionFlagF; }
    virtual bool IsMIDIPort1Enabled() const { return m_ports[ePortMIDI1]; }
    virtual bool IsMIDIPort2Enabled() const { return m_ports[ePortMIDI2]; }
    virtual bool IsMIDIPortUSBEnabled() const { return m_ports[ePortUSB]; }
    virtual bool IsMIDIPortUSB2Enabled() const { return m_ports[ePortUSB2]; }
    virtual bool IsMIDIPortUSB3Enabled() const { return m_ports[ePortUSB3]; }
    virtual eMIDIGroup GetMIDIPortGroup() const { return m_portGroup; }
    virtual eMIDIGroup GetMIDIChanGroup() const { return m_channelGroup; }
    virtual bool IsOptionFlagC() const { return m_optionFlagC; }
    virtual bool IsOptionFlagD() const { return m_optionFlagD; }
    virtual bool IsRangeInverted() const { return m_rangeInverted; }
    virtual bool IsOptionFlagE() const { return m_optionFlagE; }
    virtual eCatchupType GetPotCatchup() const { return m_potCatchup; }
    // CC number, NRPN/RPN LSB or note number.
    virtual unsigned char GetMIDIControlLSBNum() const { return m_lsbNumber; }
    virtual unsigned char GetMIDIControlMSBNum() const { return m_msbNumber; }
    // MIDI channel 1-16, or the MMC device number of an MMC control.
    virtual int GetMIDIChannelOrMMCDeviceNum() const { return m_channelOrMMCDevice; }
    virtual eMMCControl GetMMCControlType() const { return m_mmcControl; }
    // Low value; also the velocity of Note controls, the program of Program Change and the note
    // of Drum Note controls.
    virtual int GetOffValue() const { return m_offValue; }
    // High value; also the velocity curve of Drum Note controls.
    virtual int GetOnValue() const { return m_onValue; }
    virtual int GetDrumAutoOffTime() const { return m_drumAutoOffTime; }
    virtual int GetDrumOffSync() const { return m_drumOffSync; }
    virtual unsigned char GetOptionByteH() const { return m_optionByteH; }
    virtual eDisplayFormat GetDisplayFormat() const { return m_displayFormat; }
    virtual bool IsOptionFlagG() const { return m_optionFlagG; }
    virtual const CSysExControlData& GetSysExData() const { return m_sysExData; }

    // Every field to its default except option flag F; clears the continuous flag.
    virtual void Reset();
    // MMC forces display format 2, any other type turns a display format 2 into 0; option flag C
    // becomes true unless the type is NRPN or RPN.
    virtual void SetControlType(eMIDIControlType type, bool clamp);
    // Also the short name of the linked plug-in parameter.
    virtual void SetName(const wxString& name);
    virtual void SetLongName(const wxString& name) { m_longName = name; }
    virtual void SetSnapshotValue(int value) { m_snapshotValue = value; }
    virtual void SetOptionFlagA(bool on) { m_optionFlagA = on; }
    virtual void SetOptionFlagB(bool on) { m_optionFlagB = on; }
    virtual void SetOptionFlagF(bool on) { m_optionFlagF = on; }
    virtual void EnableMIDIPort1(bool enable) { m_ports[ePortMIDI1] = enable; }
    virtual void EnableMIDIPort2(bool enable) { m_ports[ePortMIDI2] = enable; }
    virtual void EnableMIDIPortUSB(bool enable) { m_ports[ePortUSB] = enable; }
    virtual void EnableMIDIPortUSB2(bool enable) { m_ports[ePortUSB2] = enable; }
    virtual void EnableMIDIPortUSB3(bool enable) { m_ports[ePortUSB3] = enable; }
    virtual void SetMIDIPortGroup(eMIDIGroup group) { m_portGroup = group; }
    virtual void SetMIDIChanGroup(eMIDIGroup group) { m_channelGroup = group; }
    virtual void SetOptionFlagC(bool on) { m_optionFlagC = on; }
    virtual void SetOptionFlagD(bool on) { m_optionFlagD = on; }
    virtual void SetRangeInverted(bool inverted) { m_rangeInverted = inverted; }
    virtual void SetOptionFlagE(bool on) { m_optionFlagE = on; }
    virtual void SetPotCatchup(eCatchupType catchup) { m_potCatchup = catchup; }
    virtual void SetMIDIControlLSBNum(unsigned char number) { m_lsbNumber = number; }
    virtual void SetMIDIControlMSBNum(unsigned char number) { m_msbNumber = number; }
    virtual void SetMIDIChannelOrMMCDeviceNum(int number) { m_channelOrMMCDevice = number; }
    virtual void SetMMCControlType(eMMCControl command) { m_mmcControl = command; }
    // Then tells the main frame's action observers.
    virtual void SetAction(eButtonAction action);
    virtual void SetMultiStep(unsigned char step) { m_step = step; }
    virtual void SetDisplayFormat(eDisplayFormat format) { m_displayFormat = format; }
    virtual void SetOptionFlagG(bool on) { m_optionFlagG = on; }
    virtual void SetOptionByteH(unsigned char value) { m_optionByteH = value; }
    virtual void SetSysExData(const CSysExControlData& data) { m_sysExData = data; }
    // Both set the range-inverted flag to (on value < off value), then clamp when asked; they
    // return whether the clamp changed the snapshot value.
    virtual bool SetOnValue(int value, bool clamp);
    virtual bool SetOffValue(int value, bool clamp);
    virtual void SetDrumAutoOffTime(int time) { m_drumAutoOffTime = time; }
    virtual void SetDrumOffSync(int sync) { m_drumOffSync = sync; }

    eButtonAction GetAction() const { return m_action; }
    unsigned char GetMultiStep() const { return m_step; }

    // Bytes of a unit's control record carried without interpretation; an index outside the five
    // reads 0 and is not written.
    unsigned char GetRawByte(int index) const { return index >= 0 && index < kNumRawBytes ? m_rawBytes[index] : 0; }
    void SetRawByte(int index, unsigned char value)
    {
        if (index >= 0 && index < kNumRawBytes)
            m_rawBytes[index] = value;
    }

    // A continuous control rather than a button; set from the device profile when the state is
    // bound to a control (CPlacedControl::SetState).
    bool IsContinuous() const { return m_continuous; }
    void SetContinuous(bool continuous) { m_continuous = continuous; }

    const CPluginData::Param& GetPluginParam() const { return m_pluginParam; }
    // Links the state to a plug-in parameter: a linked one names the control and makes it a CC,
    // an unlinked one (index -1) clears the names and disables it; the CC number becomes 0.
    void SetPluginParam(const CPluginData::Param& param);

    // Keeps the snapshot value legal for the type, the action and the kind of control, then tells
    // the main frame's value observer. Disabled and Drum Note states are left alone (and nobody is
    // told). True when the snapshot value changed.
    bool ClampValue();

    // Equal in what the unit sends: long name, snapshot value, option flag F, the parameter's
    // short name, raw bytes 2 to 5 and the continuous flag are not compared.
    bool operator==(const CBaseControlState& other) const;
    bool operator!=(const CBaseControlState& other) const { return !(*this == other); }

private:
    // Their defaults are written by Reset, which the constructor runs; option flag F is the one
    // setting Reset leaves alone.
    unsigned char m_rawBytes[kNumRawBytes];
    wxString m_name;
    wxString m_longName;
    eMIDIControlType m_type;
    int m_snapshotValue;
    bool m_optionFlagA;
    bool m_optionFlagB;
    bool m_ports[kNumMIDIPorts];
    eMIDIGroup m_portGroup;
    eMIDIGroup m_channelGroup;
    bool m_optionFlagC;
    bool m_optionFlagD;
    bool m_rangeInverted;
    bool m_optionFlagE;
    eCatchupType m_potCatchup;
    bool m_optionFlagF = false;
    unsigned char m_lsbNumber;
    unsigned char m_msbNumber;
    int m_channelOrMMCDevice;
    eMMCControl m_mmcControl;
    eDisplayFormat m_displayFormat;
    bool m_optionFlagG;
    unsigned char m_optionByteH;
    int m_offValue;
    int m_onValue;
    unsigned char m_step;
    eButtonAction m_action;
    int m_drumAutoOffTime;
    int m_drumOffSync;
    CSysExControlData m_sysExData;
    CPluginData::Param m_pluginParam;
    bool m_continuous;
};
