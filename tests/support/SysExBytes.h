#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "model/SysExStream.h"

// Builds a stream by pushing each byte, so the masking rule applies.
CSysExStream PushedStream(std::initializer_list<int> bytes);
// Builds a stream holding exactly these bytes, bypassing the masking rule (as a buggy encoder or
// a damaged file could).
CSysExStream RawStream(const std::vector<unsigned char>& bytes);

std::string HexDump(const std::vector<unsigned char>& bytes);

// So that a failed comparison shows the bytes.
void PrintTo(const CSysExStream& stream, std::ostream* out);
