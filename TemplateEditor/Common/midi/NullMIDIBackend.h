#pragma once

#include "midi/MIDIBackend.h"

// The MIDI system of a machine that has none: its client starts, and it has no devices.
class CNullMIDIBackend : public IMIDIBackend
{
public:
    std::string GetName() const override { return "none"; }
    bool Start(const std::string&) override { return true; }
    void ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations) override
    {
        sources.clear();
        destinations.clear();
    }
    std::unique_ptr<IMIDISourceConnection> OpenSource(const MIDIEndpoint&, IMIDIPacketSink&) override
    {
        return nullptr;
    }
    std::unique_ptr<IMIDIDestinationConnection> OpenDestination(const MIDIEndpoint&) override { return nullptr; }
};
