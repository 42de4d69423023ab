/*
 * Moves the custom SysEx message between a control record and its state data. Reading limits the
 * length and value position to what the state can hold; writing copies them as they are and fills
 * the whole field.
 */
#include "model/RecordSysExData.h"

#include <algorithm>

namespace
{
const std::size_t kFlag = 0;
const std::size_t kLength = 1;
const std::size_t kPosition = 2;
const std::size_t kData = 3;
} // namespace

CSysExControlData ReadRecordSysExData(const CSysExBlock& block, std::size_t offset)
{
    CSysExControlData data;
    data.SetFlag(block[offset + kFlag]);
    const int carried = std::min(data.GetDataSize(), static_cast<int>(kRecordSysExDataPositions));
    // With room for 10 data bytes, a stored length of 15 becomes 11 and a stored position of 14 is
    // then cut to 11. The length has to be settled first because it bounds the position.
    const int length = std::min<int>(block[offset + kLength], carried + 1);
    data.SetLength(static_cast<unsigned char>(length));
    data.SetPosition(static_cast<unsigned char>(std::min<int>(block[offset + kPosition], length)));
    for (int i = 0; i < carried; ++i)
        data.SetDataByte(i, block[offset + kData + static_cast<std::size_t>(i)]);
    return data;
}

void WriteRecordSysExData(CSysExBlock& block, std::size_t offset, const CSysExControlData& data)
{
    block.Set(offset + kFlag, data.GetFlag());
    block.Set(offset + kLength, data.GetLength());
    block.Set(offset + kPosition, data.GetPosition());
    // Covers all 18 positions, so the field has the same size however few bytes the state keeps.
    for (std::size_t i = 0; i < kRecordSysExDataPositions; ++i)
        block.Set(offset + kData + i, data.GetDataByte(static_cast<int>(i))); // 0 beyond the state's bytes
}
