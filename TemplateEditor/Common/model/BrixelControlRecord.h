#pragma once

#include <cstddef>

#include "model/SysExStream.h"

class CBaseControlState;

// The 30-byte control record of the Brixel, in its continuous or its button form: the shared
// record head (model/ControlRecordHead.h), the step of a button at 26 and three bytes of filler.
// Its type codes 11 and 12 are swapped: code 11 is Aftertouch.
const std::size_t kBrixelControlRecordSize = 30;

// Decodes one record at the position into the state and advances past it; false, with nothing
// read, when the record's bytes are not all in the stream.
bool ReadBrixelControl(bool continuous, CBaseControlState& state, const CSysExStream& stream, std::size_t& position);
CSysExStream WriteBrixelControl(bool continuous, const CBaseControlState& state);
