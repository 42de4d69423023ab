#pragma once

#include <cstddef>

#include "model/SysExStream.h"

class CBaseControlState;

// The 26-byte control record of the Trivex JV, in its continuous or its button form: type code,
// three value bytes whose meaning depends on the type, display format and step, catch-up or
// action, on value, channel, ports byte, snapshot value and the 16-character name. The JV numbers
// MMC, Note On, Program Change and Pitch Bend 4 to 7, so it has no code for SysEx.
const std::size_t kTrivexJVControlRecordSize = 26;

// Decodes one record at the position into the state and advances past it; false, with nothing
// read, when the record's bytes are not all in the stream.
bool ReadTrivexJVControl(bool continuous, CBaseControlState& state, const CSysExStream& stream,
                         std::size_t& position);
CSysExStream WriteTrivexJVControl(bool continuous, const CBaseControlState& state);
