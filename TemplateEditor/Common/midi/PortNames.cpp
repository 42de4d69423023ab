/*
 * Turns an RtMidi port name into an endpoint, dropping ALSA's changing numbers before the split
 * but keeping the full name as the id, by which the port is later opened.
 */
#include "midi/PortNames.h"

#include <cctype>

namespace
{

// Removes ALSA's trailing " client:port" numbers, such as " 24:0".
std::string StripAlsaAddress(const std::string& name)
{
    const std::size_t blank = name.rfind(' ');
    if (blank == std::string::npos)
        return name;
    const std::string address = name.substr(blank + 1);
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == address.size())
        return name;
    // A second colon also fails here, because only the first is exempt, so a trailing "1:2:3"
    // stays in the name.
    for (std::size_t i = 0; i < address.size(); ++i)
        if (i != colon && !std::isdigit(static_cast<unsigned char>(address[i])))
            return name;
    return name.substr(0, blank);
}

} // namespace

MIDIEndpoint SplitRtMidiPortName(eMIDISystem system, const std::string& portName)
{
    MIDIEndpoint endpoint;
    endpoint.id = portName;
    // Stripping comes first: otherwise "Synth 24:0" would split at the address colon into device
    // "Synth 24" and name "0".
    const std::string name = system == eMIDISystem::ALSA ? StripAlsaAddress(portName) : portName;
    const std::size_t colon = system == eMIDISystem::Platform ? std::string::npos : name.find(':');
    if (colon == std::string::npos)
    {
        endpoint.name = name;
        return endpoint;
    }
    endpoint.device = name.substr(0, colon);
    std::size_t start = colon + 1;
    while (start < name.size() && name[start] == ' ')
        ++start;
    endpoint.name = name.substr(start);
    return endpoint;
}
