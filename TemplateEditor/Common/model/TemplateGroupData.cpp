/*
 * Holds the port and channel settings as one array of bytes, reached by raw offset or through
 * named accessors. The keyboard getters answer with the settings in effect, taken from the common
 * group or the keyboard's own depending on two separate switches.
 */
#include "model/TemplateGroupData.h"

#include <algorithm>

#include "model/ControlTypes.h"

namespace
{
bool IsPort(int port) { return port >= 0 && port < kNumMIDIPorts; }
} // namespace

CTemplateGroupData::CTemplateGroupData()
    : m_bytes{1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}
{
}

unsigned char CTemplateGroupData::GetByte(int offset) const
{
    return offset >= 0 && offset < kSize ? m_bytes[offset] : 0;
}

void CTemplateGroupData::SetByte(int offset, unsigned char value)
{
    // The value is stored unchanged: a port byte set to 5 here reads as enabled, while the Enable
    // methods write only 0 or 1.
    if (offset >= 0 && offset < kSize)
        m_bytes[offset] = value;
}

bool CTemplateGroupData::IsKeyboardGroupPortEnabled(int port) const
{
    // The port is checked first, so -1 gives false without indexing the array.
    return IsPort(port) && m_bytes[kKeyboardPorts + port] != 0;
}

void CTemplateGroupData::EnableKeyboardGroupPort(int port, bool enable)
{
    if (IsPort(port))
        m_bytes[kKeyboardPorts + port] = enable ? 1 : 0;
}

bool CTemplateGroupData::IsCommonPortEnabled(int port) const
{
    return IsPort(port) && m_bytes[kCommonPorts + port] != 0;
}

void CTemplateGroupData::EnableCommonPort(int port, bool enable)
{
    if (IsPort(port))
        m_bytes[kCommonPorts + port] = enable ? 1 : 0;
}

int CTemplateGroupData::GetKeyboardChannel() const
{
    return KeyboardUsesCommonChannel() ? GetCommonChannel() : GetKeyboardGroupChannel();
}

bool CTemplateGroupData::GetKeyboardPort(int port) const
{
    // The set not chosen keeps its bytes; it is just not consulted.
    return KeyboardUsesCommonPorts() ? IsCommonPortEnabled(port) : IsKeyboardGroupPortEnabled(port);
}

bool CTemplateGroupData::GetKeyboardMIDIPort1() const { return GetKeyboardPort(ePortMIDI1); }
bool CTemplateGroupData::GetKeyboardMIDIPort2() const { return GetKeyboardPort(ePortMIDI2); }
bool CTemplateGroupData::GetKeyboardUSBPort() const { return GetKeyboardPort(ePortUSB); }
bool CTemplateGroupData::GetKeyboardUSBPort2() const { return GetKeyboardPort(ePortUSB2); }
bool CTemplateGroupData::GetKeyboardUSBPort3() const { return GetKeyboardPort(ePortUSB3); }

bool CTemplateGroupData::operator==(const CTemplateGroupData& other) const
{
    // Compares raw bytes, so port bytes 1 and 5 differ although both mean enabled.
    return std::equal(m_bytes, m_bytes + kSize, other.m_bytes);
}
