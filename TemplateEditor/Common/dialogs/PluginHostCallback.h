#pragma once

#include <cstdint>

#include "dialogs/PluginInterface.h"

// The host's side of the plug-in interface, handed to a plug-in's entry point. It answers the
// host's VST version; asked for the sample rate or the block size, it sets them on the effect
// through its dispatcher (44100 Hz, 512 samples) and answers 0. Every other request, and any
// request made while the entry point is still building the effect (no effect yet), answers 0.
std::intptr_t PluginHostCallback(PluginEffect* effect, std::int32_t opcode, std::int32_t index,
                                 std::intptr_t value, void* pointer, float number);
