/*
 * Converts a keyboard zone to and from its 10-byte record. Reading checks the length once and then
 * passes each stored value to a zone setter, where the order matters for the note range. ToSysEx
 * leaves the writing to AppendSysEx, so there is a single place that lays out the bytes.
 */
#include "model/TrivexQXKeyboardZone.h"

#include "model/TrivexQXPortByte.h"

namespace
{
const unsigned char kCommonChannel = 0x00;
const unsigned char kKeyboardChannel = 0x20;
const unsigned char kOwnChannel = 0x40;

const unsigned char kPitchBend = 0x01;
const unsigned char kModWheel = 0x02;
const unsigned char kAftertouch = 0x04;
} // namespace

bool CTrivexQXKeyboardZone::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    if (stream.RemainingFrom(position) < kSize)
        return false;
    const unsigned char* record = stream.data() + position;

    // The whole byte is compared, not single bits: 0x21 is an own channel here, although the
    // control record's channel byte would take its bit 5 as the keyboard group.
    if (record[0] == kCommonChannel)
        SetMIDIChanGroup(eGroupCommon);
    else if (record[0] == kKeyboardChannel)
        SetMIDIChanGroup(eGroupKeyboard);
    else
        SetMIDIChanGroup(eGroupOwn);
    // Channels are 0-based in a zone, so nothing is added. The common and keyboard codes have low
    // bits of 0 and set channel 0.
    SetMIDIChannel(record[0] & 0x0F);

    bool enables[kNumMIDIPorts];
    eMIDIGroup portGroup = eGroupOwn;
    ReadTrivexQXPortByte(record[1], enables, portGroup);
    EnableMIDIPort1(enables[ePortMIDI1]);
    EnableMIDIPort2(enables[ePortMIDI2]);
    EnableUSBPort(enables[ePortUSB]);
    EnableUSBPort2(enables[ePortUSB2]);
    EnableUSBPort3(enables[ePortUSB3]);
    SetMIDIPortGroup(portGroup);

    SetVelocityOffset(record[2]);
    // The notes are kept in order by their setters: open the range first so that any stored
    // pair that is in order is taken as it stands.
    SetBottomNote(0);
    // With an old range of 60-72 and a stored 20-40, the top of 40 would fall below the old bottom
    // of 60 had the bottom not been set to 0 first.
    SetTopNote(record[4]);
    SetBottomNote(record[3]);
    SetTranspose(record[5]);
    SetPitchBend((record[6] & kPitchBend) != 0);
    SetModWheel((record[6] & kModWheel) != 0);
    SetAftertouch((record[6] & kAftertouch) != 0);
    position += kSize;
    return true;
}

CSysExStream CTrivexQXKeyboardZone::ToSysEx()
{
    CSysExStream stream;
    AppendSysEx(stream);
    return stream;
}

void CTrivexQXKeyboardZone::AppendSysEx(CSysExStream& message)
{
    unsigned char* const record = message.Extend(kSize); // bytes 7-9 stay 0
    auto put = [record](std::size_t at, int value) { record[at] = CSysExStream::DataByte(value); };
    switch (GetMIDIChanGroup())
    {
    case eGroupCommon:
        put(0, kCommonChannel);
        break;
    case eGroupKeyboard:
        put(0, kKeyboardChannel);
        break;
    default:
        // Channel 9 gives 0x49. Only this case writes the channel, so a zone in another group
        // loses its own channel in the message.
        put(0, kOwnChannel | GetMIDIChannel());
        break;
    }
    const bool enables[kNumMIDIPorts] = {IsMIDIPort1Enabled(), IsMIDIPort2Enabled(), IsUSBPortEnabled(),
                                         IsUSBPort2Enabled(), IsUSBPort3Enabled()};
    put(1, TrivexQXPortByte(enables, GetMIDIPortGroup()));
    put(2, GetVelocityOffset());
    put(3, GetBottomNote());
    put(4, GetTopNote());
    put(5, GetTranspose());
    put(6, (HasPitchBend() ? kPitchBend : 0) | (HasModWheel() ? kModWheel : 0) | (HasAftertouch() ? kAftertouch : 0));
}
