#pragma once

#include <string>

#include "model/SysExStream.h"

// Writes a file that only the user may read (mode 0600) in a folder only the user may enter
// (missing folders are created with mode 0700). The bytes go to a new temporary file in the
// folder, which is then renamed over the path: an earlier file is replaced whatever its
// permissions, and a symbolic link at the path is replaced, never followed. Refuses (false) a
// folder that is a symbolic link or belongs to another user, and a file's folder that others may
// enter, whether it was there before or was just made. Paths are in the file system's encoding.
bool WritePrivateFile(const std::string& path, const CSysExStream& bytes);
