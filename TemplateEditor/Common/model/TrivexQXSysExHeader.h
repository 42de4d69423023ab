#pragma once

#include "model/SysExHeader.h"

// The header of a Trivex QX template message: kind byte 3.
class CTrivexQXSysExHeader : public CSysExHeader
{
public:
    CTrivexQXSysExHeader() : CSysExHeader(kKindByte) {}

    static constexpr unsigned char kKindByte = 3;
};
