#pragma once

#include <cstddef>

#include "model/SysExHeader.h"

// The header of a Trivex JV template message: only bytes 0-5 travel (F0 00 20 29 02 04). Bytes
// 6-12 keep the constructor's values, so the template number and the bulk flag change bytes that
// the encoder never writes.
class CTrivexJVSysExHeader : public CSysExHeader
{
public:
    static const std::size_t kJVSize = 6;
    static constexpr unsigned char kKindByte = 4;

    CTrivexJVSysExHeader() : CSysExHeader(kKindByte) {}

    // Copies 6 bytes and advances past them, then answers IsValid; with fewer than 6 bytes left,
    // false, and header and position stay as they were.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
    // Manufacturer id, family 0x02 and kind 0x04; byte 0 is not examined.
    bool IsValid() const override;
};
