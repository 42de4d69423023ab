#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Small firmware images for tests: count messages marked first (0x7F), middle (0x7E) and last
// (0x7D) in byte 7, the packed version in bytes 9 and 10 of the first, and a body of data bytes
// that differs from message to message.
using OSMessage = std::vector<unsigned char>;

OSMessage MakeOSMessage(unsigned char marker, std::size_t index, unsigned char version1 = 0x08,
                        unsigned char version2 = 0x0A, std::size_t size = 40);
std::vector<OSMessage> MakeOSImage(int count, unsigned char version1 = 0x08, unsigned char version2 = 0x0A);
// Writes the messages one after another to the file.
void WriteOSFile(const std::string& path, const std::vector<OSMessage>& messages);
