/*
 * Picks the backend by build platform and, on Linux, by what RtMidi was compiled with and whether
 * the ALSA sequencer opens. The choice falls through to a null backend, so the caller gets an
 * object in every case.
 */
#include "midi/MIDISystem.h"

#include <algorithm>
#include <vector>

#include <rtmidi/RtMidi.h>

#ifdef TE_HAVE_ALSA
#include <alsa/asoundlib.h>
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
    // The handler is global to the ALSA library, so it is swapped only around the trial open;
    // passing null afterwards restores the default error output.
    snd_lib_error_set_handler(IgnoreAlsaError);
    snd_seq_t* sequencer = nullptr;
    const bool opened = snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, 0) == 0;
    if (opened)
        snd_seq_close(sequencer);
    snd_lib_error_set_handler(nullptr);
    return opened;
}
#endif

} // namespace

std::shared_ptr<IMIDIBackend> CreateSystemMIDIBackend()
{
#if defined(__APPLE__) || defined(_WIN32)
    return std::make_shared<CRtMidiBackend>(eMIDISystem::Platform);
#else
#ifdef TE_HAVE_ALSA
    // The compiled-API test comes first, so no sequencer is opened when RtMidi could not use it.
    if (IsCompiledIntoRtMidi(RtMidi::LINUX_ALSA) && AlsaSequencerOpens())
        return std::make_shared<CRtMidiBackend>(eMIDISystem::ALSA);
#endif
#ifdef TE_HAVE_JACK
    if (IsCompiledIntoRtMidi(RtMidi::UNIX_JACK))
        return std::make_shared<CRtMidiBackend>(eMIDISystem::JACK);
#endif
    return std::make_shared<CNullMIDIBackend>();
#endif
}
