#pragma once

#include "model/ControlTypes.h"

// One keyboard zone of a unit with keys: a note range with its transpose, velocity offset,
// channel, channel and port groups, port enables (in the order MIDI Port 1, MIDI Port 2,
// USB Port, USB Port 2, USB Port 3) and the aftertouch, pitch-bend and mod-wheel flags.
// Each unit with zones derives a zone class that also reads and writes its SysEx form.
class CKeyboardZone
{
public:
    // Reset without ports.
    CKeyboardZone();
    virtual ~CKeyboardZone() = default;
    CKeyboardZone(const CKeyboardZone&) = default;
    CKeyboardZone& operator=(const CKeyboardZone&) = default;

    // The whole keyboard, no transpose; with withPorts the zone sends to MIDI Port 1, USB Port
    // and (on units that have it) MIDI Port 2, else to no port.
    virtual void Reset(bool withPorts);

    // Transpose + 64: 64 is none.
    int GetTranspose() const { return m_transpose; }
    void SetTranspose(int transpose) { m_transpose = transpose; }
    // 0-based: 2 is shown as 3.
    int GetVelocityOffset() const { return m_velocityOffset; }
    void SetVelocityOffset(int offset) { m_velocityOffset = offset; }
    eMIDIGroup GetMIDIChanGroup() const { return m_channelGroup; }
    void SetMIDIChanGroup(eMIDIGroup group) { m_channelGroup = group; }
    // 0-based.
    int GetMIDIChannel() const { return m_midiChannel; }
    void SetMIDIChannel(int channel) { m_midiChannel = channel; }
    eMIDIGroup GetMIDIPortGroup() const { return m_portGroup; }
    void SetMIDIPortGroup(eMIDIGroup group) { m_portGroup = group; }

    bool IsMIDIPort1Enabled() const { return m_midiPort1; }
    void EnableMIDIPort1(bool enable) { m_midiPort1 = enable; }
    bool IsMIDIPort2Enabled() const { return m_midiPort2; }
    void EnableMIDIPort2(bool enable) { m_midiPort2 = enable; }
    bool IsUSBPortEnabled() const { return m_usbPort; }
    void EnableUSBPort(bool enable) { m_usbPort = enable; }
    bool IsUSBPort2Enabled() const { return m_usbPort2; }
    void EnableUSBPort2(bool enable) { m_usbPort2 = enable; }
    bool IsUSBPort3Enabled() const { return m_usbPort3; }
    void EnableUSBPort3(bool enable) { m_usbPort3 = enable; }

    bool HasAftertouch() const { return m_aftertouch; }
    void SetAftertouch(bool on) { m_aftertouch = on; }
    bool HasPitchBend() const { return m_pitchBend; }
    void SetPitchBend(bool on) { m_pitchBend = on; }
    bool HasModWheel() const { return m_modWheel; }
    void SetModWheel(bool on) { m_modWheel = on; }

    int GetBottomNote() const { return m_bottomNote; }
    int GetTopNote() const { return m_topNote; }
    // Accepted (true) and stored only when 0 <= note <= top note.
    bool SetBottomNote(int note);
    // Accepted (true) and stored only when bottom note <= note <= 127.
    bool SetTopNote(int note);

    // The zone sends somewhere: MIDI Port 1, MIDI Port 2 or USB Port 2 where the unit has them,
    // or USB Port. USB Port 3 does not count.
    bool IsActive() const;

    bool operator==(const CKeyboardZone& other) const;
    bool operator!=(const CKeyboardZone& other) const { return !(*this == other); }

private:
    // Written by Reset, which the constructor runs.
    int m_transpose;
    int m_velocityOffset;
    eMIDIGroup m_channelGroup;
    int m_midiChannel;
    eMIDIGroup m_portGroup;
    bool m_midiPort1;
    bool m_midiPort2;
    bool m_usbPort;
    bool m_usbPort2;
    bool m_usbPort3;
    bool m_aftertouch;
    bool m_pitchBend;
    bool m_modWheel;
    int m_bottomNote;
    int m_topNote;
};
