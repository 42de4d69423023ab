/*
 * Packs the channel and port settings of the keyboard and common groups into 4 bytes and unpacks
 * them. Writing goes through WriteRecord, which fills memory the caller has already made room for,
 * so the record can also be placed inside a larger block.
 */
#include "model/TrivexQXGroups.h"

#include "model/ControlTypes.h"

namespace
{
const unsigned char kUsesCommonChannel = 0x10;
const unsigned char kOwnPorts = 0x40;

// Bit n stands for port n, so ports 0 and 2 give 0x05. The flag chooses the keyboard group's
// enables or the common ones.
unsigned char PortBits(const CTemplateGroupData& data, bool keyboard)
{
    unsigned char bits = 0;
    for (int port = 0; port < kNumMIDIPorts; ++port)
    {
        const bool on = keyboard ? data.IsKeyboardGroupPortEnabled(port) : data.IsCommonPortEnabled(port);
        if (on)
            bits |= static_cast<unsigned char>(1 << port);
    }
    return bits;
}
} // namespace

bool CTrivexQXGroups::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    if (stream.RemainingFrom(position) < kSize)
        return false;
    const unsigned char* record = stream.data() + position;
    m_data.SetKeyboardGroupChannel((record[0] & 0x0F) + 1);
    m_data.SetKeyboardUsesCommonChannel((record[0] & kUsesCommonChannel) != 0);
    // Bit 6 means own ports, the opposite sense of the setter: 0x45 is own ports, with 0 and 2
    // enabled.
    m_data.SetKeyboardUsesCommonPorts((record[1] & kOwnPorts) == 0);
    m_data.SetCommonChannel(record[2] + 1);
    for (int port = 0; port < kNumMIDIPorts; ++port)
    {
        m_data.EnableKeyboardGroupPort(port, (record[1] & (1 << port)) != 0);
        m_data.EnableCommonPort(port, (record[3] & (1 << port)) != 0);
    }
    position += kSize;
    return true;
}

CSysExStream CTrivexQXGroups::ToSysEx()
{
    CSysExStream stream;
    AppendSysEx(stream);
    return stream;
}

void CTrivexQXGroups::WriteRecord(unsigned char* record) const
{
    record[0] = CSysExStream::DataByte(m_data.KeyboardUsesCommonChannel() ? kUsesCommonChannel : m_data.GetKeyboardGroupChannel() - 1);
    record[1] = CSysExStream::DataByte(PortBits(m_data, true) | (m_data.KeyboardUsesCommonPorts() ? 0 : kOwnPorts));
    record[2] = CSysExStream::DataByte(m_data.GetCommonChannel() - 1);
    // The reader takes only the enables from this byte and doesn't look at bit 6.
    record[3] = CSysExStream::DataByte(PortBits(m_data, false) | kOwnPorts);
}
