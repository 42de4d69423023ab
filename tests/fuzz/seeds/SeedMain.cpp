// Builds the seed corpus of the fuzz targets from messages the program's encoders write.
//   te_fuzz_seeds write <corpus>   writes <corpus>/<target>/<seed> for every seed
//   te_fuzz_seeds check <corpus>   exits 1 unless every seed there is exactly what it builds
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/string.h>

#include "model/SysExControlData.h"
#include "support/OSImage.h"
#include "support/SampleMessages.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// One file of the corpus, stored as target/name below the corpus folder. Two seeds of one target
// need different names, or the later would overwrite the earlier and a check would then fail.
struct CSeed
{
    std::string target;
    std::string name;
    Bytes bytes;
};

Bytes Concatenated(const std::vector<Bytes>& parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Bytes Text(const wxString& text)
{
    // The copy goes by the buffer's length, so the terminating zero does not get into the seed.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return Bytes(utf8.data(), utf8.data() + utf8.length());
}

// For the decoders at a position: a 16-bit position, the bulk stream mode, then the message.
Bytes AtPosition(std::size_t position, bool bulkStreamMode, const Bytes& message)
{
    // The position goes high byte first and keeps only its low 16 bits: position 100 without the
    // bulk stream mode gives 0x00 0x64 0x00 before the message.
    return Concatenated({{static_cast<unsigned char>(position >> 8), static_cast<unsigned char>(position & 0xFF),
                          static_cast<unsigned char>(bulkStreamMode ? 1 : 0)},
                         message});
}

// The message with its kind byte (header byte 5) replaced.
Bytes WithKindByte(Bytes message, unsigned char kind)
{
    // The parameter is a copy, so the caller's message keeps its own kind. The message must have
    // at least 6 bytes; nothing here checks that.
    message[5] = kind;
    return message;
}

// Packets for the MIDI packet parser: each a 16-bit length, then its bytes.
Bytes AsPackets(const std::vector<Bytes>& packets)
{
    Bytes bytes;
    for (const Bytes& packet : packets)
    {
        // High byte first, so a packet of 256 bytes is preceded by 0x01 0x00. A packet above 65535
        // bytes would not fit this length field.
        bytes.push_back(static_cast<unsigned char>(packet.size() >> 8));
        bytes.push_back(static_cast<unsigned char>(packet.size() & 0xFF));
        bytes.insert(bytes.end(), packet.begin(), packet.end());
    }
    return bytes;
}

// A message as a MIDI system delivers it, in packets of at most size bytes.
std::vector<Bytes> Split(const Bytes& message, std::size_t size)
{
    std::vector<Bytes> packets;
    // The minimum shortens the last packet: 4112 bytes split by 256 give 16 full packets and one
    // of 16 bytes. A size of 0 would never advance the loop.
    for (std::size_t i = 0; i < message.size(); i += size)
        packets.emplace_back(message.begin() + i, message.begin() + std::min(message.size(), i + size));
    return packets;
}

std::vector<CSeed> BuildSeeds()
{
    const Bytes single = EditionTemplateMessage(1, false).GetBytes();
    std::vector<Bytes> bulk;
    // The table below reads entries up to bulk[39], so BulkDumpMessages has to give at least 40
    // messages.
    for (const CSysExStream& message : BulkDumpMessages())
        bulk.push_back(message.GetBytes());
    // Without a 0xF0 none of these bytes can start a message, yet a stray 0xF7 and a byte with bit
    // 7 set are among them, which a reader has to skip.
    const Bytes noise = {0x00, 0x41, 0xF7, 0x90, 0x3C};
    // At the end of a file this is an unfinished message. In damaged-second.blk another message
    // follows, so a scan runs on to that one's 0xF7 and gets a single message with a 0xF0 in its
    // middle.
    const Bytes cutShort(single.begin(), single.begin() + 100);
    // Longer than the 4352 bytes the MIDI input holds before its 0xF7.
    Bytes tooLong = Concatenated({Bytes(single.begin(), single.end() - 1), Bytes(300, 0x11)});
    // The original closing byte was left out above, so that the 300 filler bytes come before the
    // end: a 4112-byte message grows to 4111 + 300 + 1 = 4412 bytes.
    tooLong.push_back(0xF7);
    // A whole-bank dump: the JV header of the first entry, the bodies of two entries written in the
    // bulk stream mode, a lone 0xF7.
    const Bytes jvMessage = UnitTemplateMessage(eDeviceTrivexJV).GetBytes();
    // Six bytes reach just past the kind byte at index 5. The seed made from this bank starts
    // decoding at jvHeader.size(), which is the first body.
    const Bytes jvHeader(jvMessage.begin(), jvMessage.begin() + 6);
    const Bytes jvBody = UnitTemplateMessage(eDeviceTrivexJV, true).GetBytes();
    const Bytes jvBank = Concatenated({jvHeader, jvBody, jvBody, {0xF7}});
    // Every value at its highest: what the decoders must clamp and repair.
    Bytes allBitsSet = single;
    // The first 13 bytes, up to the slot number at index 12, and the closing byte stay as they
    // are, so the message keeps its header and only its content changes. 0x7F is the highest value
    // with bit 7 clear.
    std::fill(allBitsSet.begin() + 13, allBitsSet.end() - 1, 0x7F);

    CSysExControlData record;
    for (int i = 0; i < record.GetDataSize(); ++i)
        record.SetDataByte(i, static_cast<unsigned char>(0x10 + i));
    // One more than the data size is the greatest length the control data target allows for a
    // parsed record, so this seed covers the longest text Format writes for it.
    record.SetLength(static_cast<unsigned char>(record.GetDataSize() + 1));
    record.SetPosition(3);

    // The positions are chosen for their place in the message: 13 is right behind the slot number
    // of bulk[6], and single.size() - 5 leaves only five bytes to decode. The positions 8, 100 and
    // 1 equal the number of filler bytes put before the message, so decoding starts exactly at its
    // first byte.
    return {
        {"syx_file", "template.syx", single},
        {"syx_file", "bulk.syx", Concatenated(bulk)},
        {"syx_file", "noise-between.syx", Concatenated({noise, single, noise, single, noise})},
        {"syx_file", "cut-short.syx", Concatenated({single, cutShort})},
        {"control_data_text", "full.txt", Text(CSysExControlData::Format(record))},
        {"control_data_text", "lower-case.txt", Text("f0 dv 10")},
        {"control_data_text", "two-values.txt", Text("F0 DV 10 DV ")},
        {"from_sysex", "template-at-0.bin", AtPosition(0, false, single)},
        {"from_sysex", "bulk-entries-in-stream-mode.bin", AtPosition(13, true, Concatenated({bulk[6], bulk[7]}))},
        {"from_sysex", "past-the-end.bin", AtPosition(single.size() - 5, false, single)},
        {"from_sysex", "trivex-jv-bulk-stream.bin", AtPosition(jvHeader.size(), true, jvBank)},
        {"from_sysex", "q-rack-at-8.bin", AtPosition(8, false, Concatenated({Bytes(8, 0x01), UnitTemplateMessage(eDeviceQRack).GetBytes()}))},
        {"from_sysex", "trivex-at-100.bin", AtPosition(100, false, Concatenated({Bytes(100, 0x02), UnitTemplateMessage(eDeviceTrivex).GetBytes()}))},
        {"from_sysex", "brixel-at-1.bin", AtPosition(1, false, Concatenated({{0x40}, UnitTemplateMessage(eDeviceBrixel).GetBytes()}))},
        {"bank_file", "bulk.blk", Concatenated(bulk)},
        {"bank_file", "noise-before.blk", Concatenated({Bytes(5000, 0x05), bulk[0], bulk[1]})},
        {"bank_file", "damaged-second.blk", Concatenated({bulk[0], cutShort, bulk[2]})},
        {"bank_file", "other-unit-first.blk", Concatenated({UnitTemplateMessage(eDeviceTrivex).GetBytes(), bulk[1]})},
        {"load_template", "template.syx", single},
        {"load_template", "trivex.syx", UnitTemplateMessage(eDeviceTrivex).GetBytes()},
        {"load_template", "trivex-jv.syx", UnitTemplateMessage(eDeviceTrivexJV).GetBytes()},
        {"load_template", "q-rack.syx", UnitTemplateMessage(eDeviceQRack).GetBytes()},
        {"load_template", "brixel.syx", UnitTemplateMessage(eDeviceBrixel).GetBytes()},
        {"load_template", "bulk-entry.syx", bulk[39]},
        {"load_template", "all-bits-set.syx", allBitsSet},
        {"load_template", "trivex-kind.syx", WithKindByte(single, 0)},
        {"load_template", "unknown-kind.syx", WithKindByte(single, 9)},
        {"load_template", "cut-short.syx", cutShort},
        {"midi_packets", "template-dump.bin", AsPackets(Split(single, 256))},
        {"midi_packets", "short-messages.bin", AsPackets({{0x90, 0x3C, 0x64, 0x80, 0x3C, 0x00, 0xC0, 0x05, 0xF8}})},
        {"midi_packets", "two-in-a-packet.bin", AsPackets({{0xF0, 0x01, 0x02, 0xF7, 0xF0, 0x03, 0xF7}, {0xB0, 0x07, 0x64}})},
        {"midi_packets", "too-long.bin", AsPackets(Split(tooLong, 1024))},
        {"os_file", "image.syx", Concatenated(MakeOSImage(4))},
        {"os_file", "no-last.syx", Concatenated({MakeOSMessage(0x7F, 0), MakeOSMessage(0x7E, 1)})},
    };
}
} // namespace

int main(int argc, char** argv)
{
    // The argument count is tested first, so argv[1] is not compared when it was not given.
    const bool write = argc == 3 && std::strcmp(argv[1], "write") == 0;
    const bool check = argc == 3 && std::strcmp(argv[1], "check") == 0;
    if (!write && !check)
    {
        std::fprintf(stderr, "usage: %s write|check <corpus>\n", argv[0]);
        // A wrong command line returns 2, which keeps it apart from the 1 of a failed check.
        return 2;
    }
    // The application object has to be in place before BuildSeeds runs, as template code reaches
    // it through wxGetApp(). It is deleted only after the last seed.
    wxApp::SetInstance(new CTestApp);
    int result = 0;
    for (const CSeed& seed : BuildSeeds())
    {
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / seed.target;
        const std::string path = (folder / seed.name).string();
        if (write)
        {
            // Several seeds share a folder; creating one that already exists is not an error.
            std::filesystem::create_directories(folder);
            WriteBytes(path, seed.bytes);
        }
        else if (!std::filesystem::is_regular_file(path) || ReadBytes(path) != seed.bytes)
        {
            // The loop goes on after a bad seed, so one run names each seed that is missing or
            // differs.
            std::fprintf(stderr, "%s is missing or differs from what the encoders write\n", path.c_str());
            result = 1;
        }
    }
    delete wxApp::GetInstance();
    // Clears the pointer, so that GetInstance does not give out the deleted object.
    wxApp::SetInstance(nullptr);
    return result;
}
