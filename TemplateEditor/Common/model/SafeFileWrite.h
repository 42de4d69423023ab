#pragma once

#include <cstddef>
#include <string>

// Writing files so that a failed write never destroys what was there. Paths are in the file
// system's encoding. Both return false when the file is not writable or any write fails.

// Replaces the file's contents with the bytes. The new bytes go to a temporary file beside the
// file (beside the final target when the path is a symbolic link), which takes the old file's
// permissions and owner and is then renamed over it. Where that cannot be done (the folder
// allows no new file, the owner cannot be kept, the target is not a plain file) the bytes are
// written in place, and on a failure the old contents are put back.
bool SafeReplaceFile(const std::string& path, const unsigned char* bytes, std::size_t count);

// Appends the bytes to the file, creating it when it does not exist; on a failure the file is
// cut back to its old length (a file created by the call is removed).
bool SafeAppendToFile(const std::string& path, const unsigned char* bytes, std::size_t count);
