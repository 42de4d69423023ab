#pragma once

#include <cstddef>

#include "model/SysExStream.h"

class CBaseControlState;

// One control of a Trivex QX template message: a record of 41 bytes.
//   0-7    name, its first 8 characters padded with blanks (read: trailing blanks removed)
//   8      message type (7 is read as 6)
//   9      off value, high 7 bits
//   10     MMC: MMC command; Note On: the note (LSB number); otherwise off value, low 7 bits
//          (an MMC control reads its off value from the snapshot, bytes 20-21)
//   11     on value, high 7 bits (Note On: 0)
//   12     Note On: the velocity (off value, low 7 bits); otherwise on value, low 7 bits
//   13     bit 0 option flag A, bit 1 option flag B; unless MMC: bit 2 momentary, bit 3 toggle,
//          bit 4 step (reading: the highest set bit wins)
//   14     bit 0 option flag C clear, bit 1 option flag D, bit 2 option flag E clear, bit 3 range
//          inverted, bit 4 option flag G, bits 5-6 pot catch-up 0-3 (larger values are written
//          as 3; bit 7 would make the byte a status byte)
//   15     display format: 1-9, 15, 16, 17, any other written as 0 (and left alone when read)
//   16     MSB number
//   17     Note On: on value; otherwise LSB number
//   18     port enables and port group (TrivexQXPortByte.h)
//   19     MMC: the MMC device number, the whole byte; otherwise channel group common 0x00,
//          keyboard 0x20, own 0x40 | (channel - 1); bit 4 carries the fifth raw byte (as 0 or 1)
//   20-21  snapshot value, 14 bits
//   22     step - 1
//   23-25  raw bytes 2 to 4
//   26     SysEx flag: with a value position, the record's flag, or 1 when that is 0; else 0
//   27     SysEx length - 1
//   28     SysEx value position
//   29-40  the 12 SysEx data bytes
// The reader sets what the record holds and leaves every other setting of the state alone; it
// stores values as they stand (no clamp): a template clamps its states after a load.
const std::size_t kTrivexQXControlRecordSize = 41;

// False (nothing read, position unchanged) only when fewer than 41 bytes are left; otherwise
// reads the record and moves position past it.
bool ReadTrivexQXControl(CBaseControlState& state, const CSysExStream& stream, std::size_t& position);
// Writes the record at the end of message, in place.
void WriteTrivexQXControl(const CBaseControlState& state, CSysExStream& message);
// Writes the 41 bytes of the record at record, each a data byte.
void WriteTrivexQXControl(const CBaseControlState& state, unsigned char* record);
CSysExStream WriteTrivexQXControl(const CBaseControlState& state);
