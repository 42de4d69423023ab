/*
 * Builds an endpoint's display text, e.g. "Synth: Port 1" from both names.
 */
#include "midi/MIDIBackend.h"

std::string GetMIDIEndpointDisplayName(const MIDIEndpoint& endpoint)
{
    if (endpoint.device.empty())
        return endpoint.name;
    return endpoint.device + ": " + endpoint.name;
}
