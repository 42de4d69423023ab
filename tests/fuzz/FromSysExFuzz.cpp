// Decoding a part of a template message at any position of any message, as the decoders of the
// templates and of bulk dumps do: the part reads only the bytes it may, moves the position only
// past what it read, and the kind detection names one of the unit kinds.
//
// Input: a big-endian 16-bit position, then the message's bytes as the MIDI input or a file
// would give them.
#include "FuzzHarness.h"
#include "model/SysExHeader.h"
#include "model/TemplateTypeDetection.h"

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t start = TakeUInt16(data, size);
    CSysExStream stream;
    for (std::size_t i = 0; i < size; ++i)
        stream.PushByte(data[i]);

    const eDeviceType kind = DetectTemplateType(stream);
    FUZZ_CHECK(kind >= eDeviceTrivex && kind <= eDeviceInvalid);
    FUZZ_CHECK(!GetTemplateTypeName(stream).empty());

    CSysExHeader header(0);
    std::size_t position = start;
    const bool read = header.FromSysEx(stream, position);
    const bool room = start <= stream.size() && stream.size() - start >= CSysExHeader::kSize;
    FUZZ_CHECK(position == (room ? start + CSysExHeader::kSize : start));
    FUZZ_CHECK(!read || room);
    if (room)
    {
        const CSysExStream written = header.ToSysEx();
        FUZZ_CHECK(written.size() == CSysExHeader::kSize);
        for (std::size_t i = 0; i < CSysExHeader::kSize; ++i)
            FUZZ_CHECK(written[i] == stream[start + i]);
    }
}
