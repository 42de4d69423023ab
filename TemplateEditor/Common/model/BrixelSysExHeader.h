#pragma once

#include "model/SysExHeader.h"

// The header of a Brixel template message: the maker's 13-byte header with kind byte 5 and a
// validity test of its own.
class CBrixelSysExHeader : public CSysExHeader
{
public:
    static constexpr unsigned char kKindByte = 5;

    CBrixelSysExHeader() : CSysExHeader(kKindByte) {}

    // Manufacturer id, family 0x02 and kind 0x05; byte 0 and bytes 6-12 are not examined.
    bool IsValid() const override
    {
        return HasManufacturerID() && m_bytes[kFamily] == 0x02 && m_bytes[kKind] == kKindByte;
    }
};
