/*
 * Reads and writes the small test format, translating between its bytes and the control states.
 * Parsing and building must walk the fields in the same order, and GetReservedBits must agree with
 * the flag bits they use.
 */
#include "support/TestTemplate.h"

#include "model/ModelHost.h"
#include "model/ModelServices.h"

CTestTemplate::CTestTemplate(int controls)
    : m_controls(static_cast<std::size_t>(controls))
{
}

void CTestTemplate::SetDefaults()
{
    m_bNew = true;
    m_localData.SetDefaults();
    for (CBaseControlState& state : m_controls)
        state.Reset();
}

CBaseControlState* CTestTemplate::GetControlState(int index)
{
    if (index < 0)
        return nullptr;
    const std::size_t fixed = m_controls.size();
    if (static_cast<std::size_t>(index) < fixed)
        return &m_controls[static_cast<std::size_t>(index)];
    // Indexes past the fixed controls go on into the imported ones: with 4 controls, index 5 is
    // imported control 1.
    return GetImportedControl(static_cast<std::size_t>(index) - fixed);
}

bool CTestTemplate::ParseSysEx(const CSysExStream& stream, std::size_t& position)
{
    if (m_failNextParse)
    {
        // The flag clears itself, so just one parse fails, and the position stays where it was.
        m_failNextParse = false;
        return false;
    }
    // This one check covers the unchecked reads below; with 4 controls it asks for 14 + 12 + 1 =
    // 27 bytes.
    if (stream.size() < position + GetMessageSize())
        return false;
    // Work on a copy, so that the caller's position moves only on success.
    std::size_t at = position;
    if (!m_header.FromSysEx(stream, at))
        return false;
    const unsigned char channel = stream[at++];
    m_localData.SetKeyboardMIDIChannel(channel > 15 ? 0 : channel);
    for (CBaseControlState& state : m_controls)
    {
        int type = stream[at++];
        if (type == eMIDINoteOff)
            type = eMIDINoteOn;
        else if (type > eMIDIAftertouch)
            type = eMIDIDisabled;
        state.SetControlType(static_cast<eMIDIControlType>(type), false);
        const unsigned char flags = stream[at++];
        state.EnableMIDIPort1((flags & 0x01) != 0);
        state.EnableMIDIPort2((flags & 0x02) != 0);
        state.EnableMIDIPortUSB((flags & 0x04) != 0);
        state.SetMIDIControlLSBNum(stream[at++] & 0x7F);
    }
    // Steps over the closing byte to where a following message would start.
    position = at + 1;
    return true;
}

CSysExStream CTestTemplate::BuildSysEx()
{
    m_builtInBulkStreamMode = GetModelHost().IsBulkStreamMode();
    CSysExStream stream = m_header.ToSysEx();
    stream.PushByte(m_localData.GetKeyboardMIDIChannel());
    for (const CBaseControlState& state : m_controls)
    {
        stream.PushByte(static_cast<unsigned char>(state.GetType()));
        stream.PushByte(static_cast<unsigned char>((state.IsMIDIPort1Enabled() ? 0x01 : 0) |
                                                   (state.IsMIDIPort2Enabled() ? 0x02 : 0) |
                                                   (state.IsMIDIPortUSBEnabled() ? 0x04 : 0)));
        stream.PushByte(state.GetMIDIControlLSBNum());
    }
    stream.PushByte(CSysExStream::kEnd);
    return stream;
}

unsigned char CTestTemplate::GetReservedBits(std::size_t position) const
{
    // The flags are the second byte of a record: position 18 gives (18 - 14) % 3 = 1, hence 0x78,
    // while 17 gives 0. The range test also keeps the unsigned subtraction from wrapping for
    // header positions.
    const bool isRecord = position >= kFirstRecord && position < GetMessageSize() - 1;
    return isRecord && (position - kFirstRecord) % kRecordSize == 1 ? kReservedFlags : 0;
}
