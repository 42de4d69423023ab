#pragma once

#include <cstddef>

#include "model/SysExBlock.h"
#include "model/SysExControlData.h"

// The custom SysEx message inside a Trivex or Q-Rack control record: flag, length and value
// position, then 18 data positions. The state keeps as many data bytes as the device profile
// allows (GetMaxSysExDataLength); the positions beyond them are dropped when read and written 0.
const std::size_t kRecordSysExDataPositions = 18;
const std::size_t kRecordSysExFieldSize = 3 + kRecordSysExDataPositions;

// The data read at offset. Length and value position are bound to the data bytes carried over:
// the length to at most one more than their number, the position (0 = none) to at most the length,
// so that a converted control never points past the bytes it kept.
CSysExControlData ReadRecordSysExData(const CSysExBlock& block, std::size_t offset);
void WriteRecordSysExData(CSysExBlock& block, std::size_t offset, const CSysExControlData& data);
