#pragma once

#include <cstddef>
#include <string>

// Base64 text of the bytes (standard alphabet, "=" fill), as a mail attachment carries it: the
// input is cut into lines of 54 bytes, each encoded to at most 72 characters and ended by a line
// feed. An empty input gives an empty text. The text is appended to out.
void Base64Encode(const unsigned char* bytes, std::size_t length, std::string& out);
