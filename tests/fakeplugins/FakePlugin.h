#pragma once

// What the fake plug-ins of the tests record: every request the host makes of the effect, and
// what the host's callback answered the effect's own questions. Read through the exported
// function FakePluginLogOf of the loaded library.

#include <cstdint>

struct FakePluginRequest
{
    std::int32_t opcode;
    std::int32_t index;
    std::intptr_t value;
    float number;
    bool hadPointer;
};

struct FakePluginLog
{
    static constexpr int kMaxRequests = 1024;
    FakePluginRequest requests[kMaxRequests];
    int count;
    // The host callback's answer to "host's VST version", asked while the effect is built.
    std::intptr_t hostVersionAtEntry;
};

// The type of the exported function FakePluginLogOf.
using FakePluginLogFunction = const FakePluginLog* (*)();
