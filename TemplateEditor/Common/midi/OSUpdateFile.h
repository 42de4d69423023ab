#pragma once

#include "model/OSVersion.h"
#include "model/SysExFile.h"

// A firmware image for the unit: a ".syx" file of two or more SysEx messages that go to the unit
// unchanged and in file order. Byte 7 of each message marks its place in the sequence: 0x7F the
// first, 0x7E every middle one, 0x7D the last. Bytes 9 and 10 of the first message are the packed
// version of the image; the editor reads nothing else of it.
class COSUpdateFile : public CSysExFile
{
public:
    COSUpdateFile() : CSysExFile(eOSUpdateFile) {}

    static constexpr unsigned char kFirstMarker = 0x7F;
    static constexpr unsigned char kMiddleMarker = 0x7E;
    static constexpr unsigned char kLastMarker = 0x7D;

    // Reads the messages as every ".syx" file is read, and also checks that each one stands in
    // the file byte for byte: reading writes a byte above 0x7F inside a message as 0, and an
    // image altered that way must never reach the unit. Answers IsValid.
    bool Load(const wxFileName& fileName) override;

    // Every message is a whole SysEx message, there are at least two, and each carries the marker
    // of its place. A message too short to hold a marker makes the file invalid.
    bool IsValid() const override;
    // The image's version; 0.0.0 when there is no first message holding both version bytes before
    // its final 0xF7.
    COSVersion GetOSVersion() const;

private:
    bool m_bAltered = false; // a message read differs from its bytes in the file
};
