/*
 * Pairs 24 byte offsets with 24 default values by list position: the eighth pair is offset 12,
 * default 90.
 */
#include "model/QRackFXSettings.h"

CQRackFXSettings::CQRackFXSettings()
    : CSysExParameterBlock(kBlockSize,
                           {0, 1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 23, 24, 30, 31, 32, 33, 36, 42, 43, 44, 48, 49, 50},
                           {0, 64, 64, 127, 0, 0, 3, 90, 0, 0, 20, 64, 64, 0, 64, 0, 64, 127, 0, 100, 64, 64, 64, 64})
{
}
