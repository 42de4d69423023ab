#pragma once

#include "model/SysExParameterBlock.h"

// The Q-Rack's 16-byte audio settings block: audio parameters 1 to 13, which this editor carries
// without showing or interpreting them.
class CQRackAudioSettings : public CSysExParameterBlock
{
public:
    static const std::size_t kBlockSize = 16;

    CQRackAudioSettings();
};
