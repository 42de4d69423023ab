// Decoding at any position of any message, as the decoders of templates and of bulk dumps do:
// the header reads only the bytes it may and moves the position only past what it read; a
// template of every unit kind this build decodes, in either bulk mode, either refuses the bytes
// or reads inside the message and then encodes to as many bytes, which decode again to the same;
// the kind detection names one of the unit kinds.
//
// Input: a big-endian 16-bit position, a byte whose bit 0 sets the bulk stream mode, then the
// stream's bytes, stored as the MIDI input or a file would store them (the bytes at the position
// need not begin with the start byte: the header does not examine it).
#include <memory>

#include "FuzzHarness.h"
#include "app/EditorApp.h"
#include "model/EditorTemplate.h"
#include "model/SysExHeader.h"
#include "model/TemplateFactory.h"
#include "model/TemplateTypeDetection.h"

namespace
{
void CheckHeader(const CSysExStream& stream, std::size_t start)
{
    CSysExHeader header(0);
    std::size_t position = start;
    const bool read = header.FromSysEx(stream, position);
    const bool room = start <= stream.size() && stream.size() - start >= CSysExHeader::kSize;
    FUZZ_CHECK(position == (room ? start + CSysExHeader::kSize : start));
    FUZZ_CHECK(!read || room);
    if (!room)
        return;
    const CSysExStream written = header.ToSysEx();
    FUZZ_CHECK(written.size() == CSysExHeader::kSize);
    for (std::size_t i = 0; i < CSysExHeader::kSize; ++i)
        FUZZ_CHECK(written[i] == stream[start + i]);
}

// A template that accepted the bytes read them inside the stream and encodes to exactly as many
// bytes: a valid message of its size, or, for a whole-bank unit in the bulk stream mode, its body
// of data bytes. That encoding decodes again to the same bytes.
void CheckTemplates(const CSysExStream& stream, std::size_t start, bool bulkStreamMode)
{
    // One template of each kind decodes every input, over whatever the inputs before left in it;
    // what it wrote decodes again into a new one.
    static std::unique_ptr<CEditorTemplate> units[eDeviceInvalid];
    for (int kind = eDeviceTrivex; kind < eDeviceInvalid; ++kind)
    {
        if (!units[kind])
            units[kind].reset(CreateTemplateOfKind(static_cast<eDeviceType>(kind)));
        CEditorTemplate* const unit = units[kind].get();
        if (!unit)
            continue; // a kind whose class this build does not have
        std::size_t position = start;
        if (!unit->FromSysEx(stream, position))
            continue;
        FUZZ_CHECK(position > start && position <= stream.size());
        const CSysExStream encoded = unit->ToSysEx();
        FUZZ_CHECK(encoded.size() == position - start);
        const bool whole = encoded.size() == static_cast<std::size_t>(unit->GetSysExSize());
        FUZZ_CHECK(whole || bulkStreamMode);
        if (whole)
        {
            // The header does not examine the first byte: a unit writes it back as it was read
            // or writes the start byte (files and the MIDI input only ever give messages that
            // begin with it). A valid message read gives a valid message written; the decoders
            // leave checking the framing to whoever gives them the bytes (a file's reader, the
            // MIDI input), so an invalid one may stay invalid.
            FUZZ_CHECK(encoded[0] == stream[start] || encoded[0] == CSysExStream::kStart);
            CSysExStream framedRead;
            framedRead.Append(stream.data() + start, encoded.size());
            framedRead[0] = CSysExStream::kStart;
            CSysExStream framed = encoded;
            framed[0] = CSysExStream::kStart;
            FUZZ_CHECK(framed.IsValid() || !framedRead.IsValid());
        }
        else
        {
            for (std::size_t i = 0; i < encoded.size(); ++i)
                FUZZ_CHECK(encoded[i] < 0x80);
        }

        const std::unique_ptr<CEditorTemplate> again(CreateTemplateOfKind(static_cast<eDeviceType>(kind)));
        std::size_t from = 0;
        FUZZ_CHECK(again->FromSysEx(encoded, from));
        FUZZ_CHECK(from == encoded.size());
        FUZZ_CHECK(again->ToSysEx() == encoded);
    }
}
} // namespace

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t start = TakeUInt16(data, size);
    const bool bulkStreamMode = size > 0 && (data[0] & 1) != 0;
    if (size > 0)
        ++data, --size;
    CSysExStream stream;
    stream.Append(data, size);

    const eDeviceType kind = DetectTemplateType(stream);
    FUZZ_CHECK(kind >= eDeviceTrivex && kind <= eDeviceInvalid);
    FUZZ_CHECK(!GetTemplateTypeName(stream).empty());

    CheckHeader(stream, start);
    CEditorApp& app = wxGetApp();
    app.SetBulkStreamMode(bulkStreamMode);
    CheckTemplates(stream, start, bulkStreamMode);
    app.SetBulkStreamMode(false);
}
