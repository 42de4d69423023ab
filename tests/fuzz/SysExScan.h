#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What becomes of a last message that the end of the file cuts short.
enum class eCutShort
{
    Drop, // left out, as a reader of whole messages does
    Keep, // taken as it stands, as a reader that decodes whatever one read gives does
};

// The messages of a file, found by a plain scan of its bytes, for the targets that read files:
// skip to a 0xF0, take the bytes up to the next 0xF7 (a byte with bit 7 set other than 0xF0 and
// 0xF7 reads as 0), resume after it; a message the file cuts short ends the list.
std::vector<std::vector<unsigned char>> ScanSysExMessages(const std::uint8_t* data, std::size_t size,
                                                          eCutShort cutShort = eCutShort::Drop);

// More than 4 bytes and no 0xF0 after the first four (the start and the manufacturer id, which a
// message's validity does not examine).
bool IsValidScannedMessage(const std::vector<unsigned char>& message);
