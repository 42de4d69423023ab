#pragma once

#include <cstdint>

// The binary interface between the plug-in scan and a VST 2.x plug-in, as far as the scan uses
// it. A plug-in is a shared library whose entry point, given the host's callback, builds an
// effect record; every request then goes through the record's dispatcher. The record's fields
// stand where the plug-in puts them, so the slots the scan never reads are kept as placeholders.

struct PluginEffect;

// Both directions share one shape: (effect, opcode, index, value, pointer, float) -> answer.
using PluginDispatcher = std::intptr_t (*)(PluginEffect* effect, std::int32_t opcode, std::int32_t index,
                                           std::intptr_t value, void* pointer, float number);
using PluginHostCallbackFunction = PluginDispatcher;

// The entry point of a plug-in library: builds the effect, or returns null.
using PluginEntryPoint = PluginEffect* (*)(PluginHostCallbackFunction host);

// 'VstP', the first field of every effect record.
constexpr std::int32_t kPluginEffectMagic = 0x56737450;

struct PluginEffect
{
    std::int32_t magic;
    PluginDispatcher dispatcher;
    void* audioEntryPoints[3]; // processing and parameter value calls, which the scan never makes
    std::int32_t numPrograms;
    std::int32_t numParams;
    std::int32_t numInputs;
    std::int32_t numOutputs;
    // The plug-in's further fields follow; the scan reads none of them.
};

// The requests the scan makes of a plug-in's dispatcher.
enum ePluginOpcode : std::int32_t
{
    ePluginOpen = 0,
    ePluginClose = 1,
    ePluginGetParamName = 8,
    ePluginSetSampleRate = 10,
    ePluginSetBlockSize = 11,
    ePluginMainsChanged = 12,
    ePluginConnectOutput = 32,
    ePluginSetBlockSizeAndSampleRate = 43,
    ePluginGetEffectName = 45,
    ePluginGetVendorString = 47,
    ePluginGetVSTVersion = 58,
};

// The requests a plug-in makes of the host's callback that the host answers.
enum eHostOpcode : std::int32_t
{
    eHostGetVSTVersion = 1,
    eHostGetSampleRate = 16,
    eHostGetBlockSize = 17,
};

// What the host is and runs at, as it tells a plug-in.
constexpr std::intptr_t kHostVSTVersion = 2300;
constexpr float kHostSampleRate = 44100.0f;
constexpr std::intptr_t kHostBlockSize = 512;

// The size of every text buffer handed to a plug-in.
constexpr int kPluginTextBufferSize = 513;
