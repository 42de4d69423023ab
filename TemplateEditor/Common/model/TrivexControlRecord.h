#pragma once

#include <cstddef>

#include "model/SysExStream.h"

class CBaseControlState;

// The 44-byte control record of the plain Trivex, in its continuous or its button form: the
// shared record head (model/ControlRecordHead.h) with the setting values before the type, a value
// block of 21 bytes at 22 (MSB, LSB and channel, or the custom SysEx message of a SysEx control,
// or the MMC device number at 26) and the display byte last.
const std::size_t kTrivexControlRecordSize = 44;

// Decodes one record at the position into the state and advances past it; false, with nothing
// read, when the record's bytes are not all in the stream.
bool ReadTrivexControl(bool continuous, CBaseControlState& state, const CSysExStream& stream, std::size_t& position);
CSysExStream WriteTrivexControl(bool continuous, const CBaseControlState& state);
