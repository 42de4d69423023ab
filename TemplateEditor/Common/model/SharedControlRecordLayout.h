#pragma once

#include <cstddef>

#include "model/ControlRecordHead.h"

// The first 26 bytes that the Q-Rack and the Brixel control records share; each format adds its
// own tail and its type codes.
inline ControlRecordLayout SharedControlRecordLayout(std::size_t size, TypeCodeTable typeCodes)
{
    return ControlRecordLayout{size,
                               /*name*/ 0, /*type*/ 16, /*value1*/ 17, /*value2*/ 18, /*flags*/ 19, /*value3*/ 25,
                               /*msb*/ 22, /*lsb*/ 23, /*channel*/ 24, /*mmcDevice*/ 24, /*display*/ 21,
                               typeCodes, eDisplayFormatBits, /*valueFormsInContinuous*/ false};
}
