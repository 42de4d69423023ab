#pragma once

#include <string>

#include <wx/string.h>

// A template's global settings: its names and its keyboard, port and page settings. Each unit's
// local data overrides SetDefaults. The names are held as the unit's bytes (NUL-terminated),
// converted from and to text by the rule in model/UnitText.h.
class CTemplateLocalData
{
public:
    static const int kNameSize = 36;    // at most 35 characters are stored
    static const int kMfrNameSize = 14; // at most 13 characters are stored

    CTemplateLocalData();
    virtual ~CTemplateLocalData() = default;
    CTemplateLocalData(const CTemplateLocalData&) = default;
    CTemplateLocalData& operator=(const CTemplateLocalData&) = default;

    virtual void SetDefaults();

    // The stored characters up to the first NUL, trailing white space removed.
    wxString GetName() const;
    wxString GetMfrName() const;
    // Store at most 35 (13) characters; longer texts are cut.
    void SetName(const wxString& name);
    void SetMfrName(const wxString& name);
    // The stored bytes up to the first NUL, untrimmed, for the formats to write back as loaded.
    std::string GetNameBytes() const;
    std::string GetMfrNameBytes() const;

    unsigned char GetReservedByte1() const { return m_reserved1; }
    void SetReservedByte1(unsigned char value) { m_reserved1 = value; }
    // 0-based: 0 is channel 1.
    unsigned char GetKeyboardMIDIChannel() const { return m_keyboardMIDIChannel; }
    void SetKeyboardMIDIChannel(unsigned char value) { m_keyboardMIDIChannel = value; }
    unsigned char GetReservedByte2() const { return m_reserved2; }
    void SetReservedByte2(unsigned char value) { m_reserved2 = value; }
    unsigned char GetReservedByte3() const { return m_reserved3; }
    void SetReservedByte3(unsigned char value) { m_reserved3 = value; }
    // 0-based curve number: 2 is curve 3.
    unsigned char GetVelocityCurve() const { return m_velocityCurve; }
    void SetVelocityCurve(unsigned char value) { m_velocityCurve = value; }
    // Octave shift + 4: 4 is no shift.
    unsigned char GetOctave() const { return m_octave; }
    void SetOctave(unsigned char value) { m_octave = value; }
    unsigned char GetReservedByte4() const { return m_reserved4; }
    void SetReservedByte4(unsigned char value) { m_reserved4 = value; }
    unsigned char GetReservedByte5() const { return m_reserved5; }
    void SetReservedByte5(unsigned char value) { m_reserved5 = value; }

    // Ports of the keys.
    bool IsMIDIPort1Enabled() const { return m_midiPort1; }
    void EnableMIDIPort1(bool enable) { m_midiPort1 = enable; }
    bool IsMIDIPort2Enabled() const { return m_midiPort2; }
    void EnableMIDIPort2(bool enable) { m_midiPort2 = enable; }
    bool IsUSBPortEnabled() const { return m_usbPort; }
    void EnableUSBPort(bool enable) { m_usbPort = enable; }

    bool HasAftertouch() const { return m_aftertouch; }
    void SetAftertouch(bool on) { m_aftertouch = on; }
    bool HasPotPickup() const { return m_potPickup; }
    void SetPotPickup(bool on) { m_potPickup = on; }
    bool HasAutoSnapshot() const { return m_autoSnapshot; }
    void SetAutoSnapshot(bool on) { m_autoSnapshot = on; }
    bool IsSynthTemplate() const { return m_synthTemplate; }
    void SetSynthTemplate(bool on) { m_synthTemplate = on; }
    unsigned char GetOverrideMIDIChannel() const { return m_overrideMIDIChannel; }
    void SetOverrideMIDIChannel(unsigned char value) { m_overrideMIDIChannel = value; }

    // Spring modes of the pad axes (GetSpringModeName).
    int GetPadXType() const { return m_padXType; }
    void SetPadXType(int type) { m_padXType = type; }
    int GetPadYType() const { return m_padYType; }
    void SetPadYType(int type) { m_padYType = type; }

    unsigned char GetNumGroupPages() const { return m_numGroupPages; }
    void SetNumGroupPages(unsigned char value) { m_numGroupPages = value; }
    unsigned char GetGroupPageNumber() const { return m_groupPageNumber; }
    void SetGroupPageNumber(unsigned char value) { m_groupPageNumber = value; }

    // Set by a unit's format from one of its bytes; neither written back nor edited.
    int GetUnitFlag() const { return m_unitFlag; }
    void SetUnitFlag(int value) { m_unitFlag = value; }
    int GetSynthByControl() const { return m_synthByControl; }
    void SetSynthByControl(int value) { m_synthByControl = value; }
    bool IsSynthByMIDI() const { return m_synthByMIDI; }
    void SetSynthByMIDI(bool on) { m_synthByMIDI = on; }
    bool IsHybrid() const { return m_hybrid; }
    void SetHybrid(bool on) { m_hybrid = on; }
    // In semitones.
    int GetTranspose() const { return m_transpose; }
    void SetTranspose(int semitones) { m_transpose = semitones; }

private:
    // Written by SetDefaults, which the constructor runs.
    unsigned char m_reserved1;
    unsigned char m_keyboardMIDIChannel;
    unsigned char m_reserved2;
    unsigned char m_reserved3;
    unsigned char m_velocityCurve;
    unsigned char m_octave;
    unsigned char m_reserved4;
    unsigned char m_reserved5;
    bool m_midiPort1;
    bool m_midiPort2;
    bool m_usbPort;
    bool m_aftertouch;
    bool m_potPickup;
    bool m_autoSnapshot;
    bool m_synthTemplate;
    unsigned char m_overrideMIDIChannel;
    int m_padXType;
    int m_padYType;
    char m_name[kNameSize];
    char m_mfrName[kMfrNameSize];
    unsigned char m_numGroupPages;
    unsigned char m_groupPageNumber;
    int m_unitFlag;
    int m_synthByControl;
    bool m_synthByMIDI;
    bool m_hybrid;
    int m_transpose;
};
