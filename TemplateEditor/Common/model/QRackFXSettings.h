#pragma once

#include "model/SysExParameterBlock.h"

// One of the Q-Rack's two 64-byte FX settings blocks: FX parameters 1 to 24, numbered in message
// order, which this editor carries without showing or interpreting them.
class CQRackFXSettings : public CSysExParameterBlock
{
public:
    static const std::size_t kBlockSize = 64;

    CQRackFXSettings();
};
