// A fake VST 2.x plug-in for the tests of the plug-in scan, built in several variants:
//   FAKE_SYNTH   "FakeSynth": 100 parameters (3 and 7 without a name, 5 with a 50-character
//                name), vendor and effect name with blanks at their ends, two outputs; asks the
//                host for its sample rate while it is opened.
//   FAKE_SILENT  "Silent": no parameters, no effect name.
//   FAKE_OLD     "OldPlugin": a VST 1 plug-in, found under the entry point "main_macho".
//   FAKE_NO_ENTRY "NoEntry": a library without any entry point.
#include <cstdio>
#include <cstring>

#include "FakePlugin.h"
#include "dialogs/PluginInterface.h"

namespace
{
FakePluginLog s_log;

#if !defined(FAKE_NO_ENTRY)
PluginEffect s_effect;
PluginHostCallbackFunction s_host = nullptr;

#if defined(FAKE_SYNTH)
const char kVendor[] = "Fake Audio   ";
const char kEffectName[] = "  Fake Synth";
const int kNumParams = 100;
const int kNumOutputs = 2;
const std::intptr_t kVersion = 2400;
#elif defined(FAKE_SILENT)
const char kVendor[] = "Quiet Works";
const char kEffectName[] = "";
const int kNumParams = 0;
const int kNumOutputs = 1;
const std::intptr_t kVersion = 2400;
#elif defined(FAKE_OLD)
const char kVendor[] = "Old Times";
const char kEffectName[] = "Old";
const int kNumParams = 4;
const int kNumOutputs = 1;
const std::intptr_t kVersion = 1;
#endif

void NameParameter(int index, char* text)
{
    if (index == 3 || index == 7)
        return;
    if (index == 5)
    {
        std::strcpy(text, "Oscillator Two Fine Tuning Amount In Cents Detuned"); // 50 characters
        return;
    }
    std::snprintf(text, kPluginTextBufferSize, "Filter Cutoff %d", index);
}

std::intptr_t Dispatcher(PluginEffect* effect, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                         void* pointer, float number)
{
    if (s_log.count < FakePluginLog::kMaxRequests)
        s_log.requests[s_log.count++] = {opcode, index, value, number, pointer != nullptr};
    char* text = static_cast<char*>(pointer);
    switch (opcode)
    {
    case ePluginOpen:
#if defined(FAKE_SYNTH)
        s_host(effect, eHostGetSampleRate, 0, 0, nullptr, 0.0f);
#endif
        return 0;
    case ePluginGetVSTVersion:
        return kVersion;
    case ePluginGetVendorString:
        std::strcpy(text, kVendor);
        return 1;
    case ePluginGetEffectName:
        std::strcpy(text, kEffectName);
        return 1;
    case ePluginGetParamName:
        NameParameter(index, text);
        return 0;
    default:
        return 0;
    }
}

PluginEffect* BuildEffect(PluginHostCallbackFunction host)
{
    s_host = host;
    // Asked before the effect exists: the host must not reach for it.
    s_log.hostVersionAtEntry = host(nullptr, eHostGetVSTVersion, 0, 0, nullptr, 0.0f);
    host(nullptr, eHostGetSampleRate, 0, 0, nullptr, 0.0f);
    s_effect = {};
    s_effect.magic = kPluginEffectMagic;
    s_effect.dispatcher = Dispatcher;
    s_effect.numParams = kNumParams;
    s_effect.numOutputs = kNumOutputs;
    return &s_effect;
}
#endif
} // namespace

extern "C" __attribute__((visibility("default"))) const FakePluginLog* FakePluginLogOf()
{
    return &s_log;
}

#if defined(FAKE_OLD)
extern "C" __attribute__((visibility("default"))) PluginEffect* main_macho(PluginHostCallbackFunction host)
{
    return BuildEffect(host);
}
#elif !defined(FAKE_NO_ENTRY)
extern "C" __attribute__((visibility("default"))) PluginEffect* VSTPluginMain(PluginHostCallbackFunction host)
{
    return BuildEffect(host);
}
#endif
