// A fake VST 2.x plug-in for the tests of the plug-in scan, built in several variants:
//   FAKE_SYNTH   "FakeSynth": 100 parameters (3 and 7 without a name, 5 with a 50-character
//                name), vendor and effect name with blanks at their ends, two outputs; asks the
//                host for its sample rate while it is opened.
//   FAKE_SILENT  "Silent": no parameters, no effect name.
//   FAKE_OLD     "OldPlugin": a VST 1 plug-in, found under the entry point "main_macho".
//   FAKE_NO_ENTRY "NoEntry": a library without any entry point.
//   FAKE_OVERLONG "Overlong": vendor, effect name and its three parameter names each longer than
//                the host's buffer, copied in whole as careless plug-ins do.
//   FAKE_UNTERMINATED "Unterminated": fills the host's whole buffer for every text and ends none.
//   FAKE_BAD_MAGIC "BadMagic": an effect record without the magic number.
//   FAKE_NULL_EFFECT "NullEffect": an entry point that builds no effect.
//   FAKE_CRASH   "Crasher": brings the program down when asked for its effect name.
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
[[maybe_unused]] const char kVendor[] = "Fake Audio   ";
[[maybe_unused]] const char kEffectName[] = "  Fake Synth";
const int kNumParams = 100;
const int kNumOutputs = 2;
const std::intptr_t kVersion = 2400;
#elif defined(FAKE_SILENT)
[[maybe_unused]] const char kVendor[] = "Quiet Works";
[[maybe_unused]] const char kEffectName[] = "";
const int kNumParams = 0;
const int kNumOutputs = 1;
const std::intptr_t kVersion = 2400;
#elif defined(FAKE_OLD)
[[maybe_unused]] const char kVendor[] = "Old Times";
[[maybe_unused]] const char kEffectName[] = "Old";
const int kNumParams = 4;
const int kNumOutputs = 1;
const std::intptr_t kVersion = 1;
#else
[[maybe_unused]] const char kVendor[] = "Odd Works";
[[maybe_unused]] const char kEffectName[] = "Odd";
const int kNumParams = 3;
const int kNumOutputs = 1;
const std::intptr_t kVersion = 2400;
#endif

#if defined(FAKE_OVERLONG)
// The text that a careless plug-in copies whole: the letter, then the alphabet over and over,
// kOverlongLength characters in all (longer than the host's buffer).
const std::size_t kOverlongLength = 2000;
void CopyOverlong(char* text, char letter)
{
    text[0] = letter;
    for (std::size_t i = 1; i < kOverlongLength; ++i)
        text[i] = static_cast<char>('a' + (i - 1) % 26);
    text[kOverlongLength] = 0;
}
#endif

#if defined(FAKE_UNTERMINATED)
// Every byte of the host's buffer, and no end.
void FillUnterminated(char* text, char letter)
{
    std::memset(text, letter, kPluginTextBufferSize);
}
#endif

void NameParameter(int index, char* text)
{
#if defined(FAKE_OVERLONG)
    CopyOverlong(text, static_cast<char>('P' + index));
    return;
#elif defined(FAKE_UNTERMINATED)
    FillUnterminated(text, static_cast<char>('P' + index));
    return;
#endif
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
#if defined(FAKE_OVERLONG)
        CopyOverlong(text, 'V');
#elif defined(FAKE_UNTERMINATED)
        FillUnterminated(text, 'V');
#else
        std::strcpy(text, kVendor);
#endif
        return 1;
    case ePluginGetEffectName:
#if defined(FAKE_CRASH)
    {
        volatile int* volatile nowhere = nullptr;
        *nowhere = 1; // a real crash, as a plug-in's own fault would be
    }
#endif
#if defined(FAKE_OVERLONG)
        CopyOverlong(text, 'E');
#elif defined(FAKE_UNTERMINATED)
        FillUnterminated(text, 'E');
#else
        std::strcpy(text, kEffectName);
#endif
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
#if defined(FAKE_NULL_EFFECT)
    return nullptr;
#endif
    s_effect = {};
#if defined(FAKE_BAD_MAGIC)
    s_effect.magic = 0x56737458; // 'VstX'
#else
    s_effect.magic = kPluginEffectMagic;
#endif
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
