/*
 * Answers a plug-in's requests by opcode; the sample rate goes back in the dispatcher's float
 * argument and the block size in its value argument, so a return of 0 does not carry either
 * setting.
 */
#include "dialogs/PluginHostCallback.h"

std::intptr_t PluginHostCallback(PluginEffect* effect, std::int32_t opcode, std::int32_t, std::intptr_t, void*,
                                 float)
{
    switch (opcode)
    {
    case eHostGetVSTVersion:
        return kHostVSTVersion;
    case eHostGetSampleRate:
        if (effect != nullptr && effect->dispatcher != nullptr)
            effect->dispatcher(effect, ePluginSetSampleRate, 0, 0, nullptr, kHostSampleRate);
        return 0;
    case eHostGetBlockSize:
        if (effect != nullptr && effect->dispatcher != nullptr)
            effect->dispatcher(effect, ePluginSetBlockSize, 0, kHostBlockSize, nullptr, 0.0f);
        return 0;
    default:
        return 0;
    }
}
