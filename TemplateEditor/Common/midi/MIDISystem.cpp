#include "midi/MIDISystem.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include <rtmidi/RtMidi.h>

#ifdef TE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif
#ifdef TE_HAVE_JACK
#include <jack/jack.h>
#endif

#include "midi/NullMIDIBackend.h"
#include "midi/RtMidiBackend.h"

namespace
{

bool IsCompiledIntoRtMidi(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

#ifdef TE_HAVE_ALSA
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool AlsaSequencerOpens()
{
    snd_lib_error_set_handler(IgnoreAlsaError);
    snd_seq_t* sequencer = nullptr;
    const bool opened = snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, 0) == 0;
    if (opened)
        snd_seq_close(sequencer);
    snd_lib_error_set_handler(nullptr);
    return opened;
}
#endif

#ifdef TE_HAVE_JACK
void IgnoreJackMessage(const char*) {}
void PrintJackMessage(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
}

bool JackServerAnswers()
{
    jack_set_error_function(IgnoreJackMessage);
    jack_set_info_function(IgnoreJackMessage);
    jack_status_t status{};
    jack_client_t* client = jack_client_open("OrvantaEditorProbe", JackNoStartServer, &status);
    if (client != nullptr)
        jack_client_close(client);
    jack_set_error_function(PrintJackMessage);
    jack_set_info_function(PrintJackMessage);
    return client != nullptr;
}
#endif

} // namespace

eMIDISystem DetectMIDISystem()
{
#if defined(__APPLE__) || defined(_WIN32)
    return eMIDISystem::Platform;
#else
#ifdef TE_HAVE_ALSA
    if (IsCompiledIntoRtMidi(RtMidi::LINUX_ALSA) && AlsaSequencerOpens())
        return eMIDISystem::ALSA;
#endif
#ifdef TE_HAVE_JACK
    if (IsCompiledIntoRtMidi(RtMidi::UNIX_JACK) && JackServerAnswers())
        return eMIDISystem::JACK;
#endif
    return eMIDISystem::None;
#endif
}

eMIDISystem ProbeMIDISystem()
{
    static const eMIDISystem system = DetectMIDISystem();
    return system;
}

std::shared_ptr<IMIDIBackend> CreateSystemMIDIBackend()
{
    const eMIDISystem system = ProbeMIDISystem();
    if (system == eMIDISystem::None)
        return std::make_shared<CNullMIDIBackend>();
    return std::make_shared<CRtMidiBackend>(system);
}
