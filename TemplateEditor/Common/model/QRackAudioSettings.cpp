#include "model/QRackAudioSettings.h"

// Parameter 1 at offset 0, parameters 2 to 13 at offsets 2 to 13; offsets 1, 14 and 15 are filler.
CQRackAudioSettings::CQRackAudioSettings()
    : CSysExParameterBlock(kBlockSize, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                           {0, 64, 0, 0, 0, 64, 127, 0, 0, 64, 127, 0, 0})
{
}
