/*
 * Sets up, edits and compares the settings of a keyboard zone. Reset establishes 0 <= bottom <=
 * top <= 127, and the two note setters keep it by refusing a note rather than clamping it.
 */
#include "model/KeyboardZone.h"

#include "model/DeviceProfile.h"
#include "model/ModelServices.h"

CKeyboardZone::CKeyboardZone()
{
    // Virtual dispatch does not reach a derived class from here, so a derived Reset has to be run
    // separately.
    CKeyboardZone::Reset(false);
}

void CKeyboardZone::Reset(bool withPorts)
{
    m_transpose = 64;
    m_velocityOffset = 2;
    m_channelGroup = eGroupOwn;
    m_midiChannel = 0;
    m_portGroup = eGroupOwn;
    m_midiPort1 = withPorts;
    // With withPorts false the device profile is not asked, so construction does not need one.
    m_midiPort2 = withPorts && GetDeviceProfile().HasMIDIPort2();
    m_usbPort = withPorts;
    m_usbPort2 = false;
    m_usbPort3 = false;
    m_aftertouch = true;
    m_pitchBend = true;
    m_modWheel = true;
    m_bottomNote = 0;
    m_topNote = 127;
}

bool CKeyboardZone::SetBottomNote(int note)
{
    // Order matters when moving a range: from 0-60 to 72-84, bottom 72 is refused until top is 84.
    if (note < 0 || note > m_topNote)
        return false;
    m_bottomNote = note;
    return true;
}

bool CKeyboardZone::SetTopNote(int note)
{
    if (note < m_bottomNote || note > 127)
        return false;
    m_topNote = note;
    return true;
}

bool CKeyboardZone::IsActive() const
{
    IDeviceProfile& profile = GetDeviceProfile();
    return m_midiPort1 || (m_midiPort2 && profile.HasMIDIPort2()) || m_usbPort || (m_usbPort2 && profile.HasUSBPort2());
}

bool CKeyboardZone::operator==(const CKeyboardZone& other) const
{
    // Compares stored flags, even for ports the unit lacks and IsActive ignores.
    return m_transpose == other.m_transpose && m_velocityOffset == other.m_velocityOffset &&
           m_channelGroup == other.m_channelGroup && m_midiChannel == other.m_midiChannel &&
           m_portGroup == other.m_portGroup && m_midiPort1 == other.m_midiPort1 &&
           m_midiPort2 == other.m_midiPort2 && m_usbPort == other.m_usbPort &&
           m_usbPort2 == other.m_usbPort2 && m_usbPort3 == other.m_usbPort3 &&
           m_aftertouch == other.m_aftertouch && m_pitchBend == other.m_pitchBend &&
           m_modWheel == other.m_modWheel && m_bottomNote == other.m_bottomNote &&
           m_topNote == other.m_topNote;
}
