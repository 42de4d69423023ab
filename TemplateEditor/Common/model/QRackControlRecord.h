#pragma once

#include <cstddef>

#include "model/SysExStream.h"

class CBaseControlState;

// The 52-byte control record of the Q-Rack, in its continuous or its button form: the shared
// record head (model/ControlRecordHead.h), the custom SysEx message (carried with every type) at
// 26, the step of a button at 47 and four bytes of filler.
const std::size_t kQRackControlRecordSize = 52;

// Decodes one record at the position into the state and advances past it; false, with nothing
// read, when the record's bytes are not all in the stream.
bool ReadQRackControl(bool continuous, CBaseControlState& state, const CSysExStream& stream, std::size_t& position);
CSysExStream WriteQRackControl(bool continuous, const CBaseControlState& state);
