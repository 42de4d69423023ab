#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The small interface between the port layer and a MIDI system (RtMidi, none, or the in-process
// virtual system of the tests). The port layer above it knows no system.

// One source or destination of a MIDI system.
struct MIDIEndpoint
{
    std::string device; // the owning device's name, "" when it has none
    std::string name;   // the endpoint's own name
    std::string id;     // what the system opens it by
    int uniqueID = 0;   // the owning device's unique id, 0 when the system has none
};

// "Device: Endpoint", or the endpoint's own name when it has no owning device.
std::string GetMIDIEndpointDisplayName(const MIDIEndpoint& endpoint);

// Receives the raw packets of an open source, on the MIDI system's thread.
class IMIDIPacketSink
{
public:
    virtual void PacketReceived(const unsigned char* data, std::size_t length, std::uint64_t timeStamp) = 0;

protected:
    ~IMIDIPacketSink() = default;
};

// Told, on any thread, that a submitted message has been sent.
class IMIDISendCompletion
{
public:
    virtual void SendCompleted() = 0;

protected:
    ~IMIDISendCompletion() = default;
};

// An open source. Destroying it closes it: once the destructor has returned the sink is never
// called again.
class IMIDISourceConnection
{
public:
    virtual ~IMIDISourceConnection() = default;
    // Whether the source is still there (and, where the system has one, its server still runs).
    // Once false it stays false: a source that comes back needs a new connection.
    virtual bool IsPresent() = 0;
};

// An open destination. Destroying it closes it: once the destructor has returned no completion
// of it is called any more (completions still due are dropped or made before it returns).
class IMIDIDestinationConnection
{
public:
    virtual ~IMIDIDestinationConnection() = default;
    // Hands one message to the system. False when the system refuses it, and always once the
    // destination has gone: then no completion follows. Otherwise the completion follows exactly
    // once, maybe before Submit returns.
    virtual bool Submit(const unsigned char* bytes, std::size_t length, IMIDISendCompletion& completion) = 0;
    // Whether the destination is still there; as for sources, once false it stays false.
    virtual bool IsPresent() = 0;
};

class IMIDIBackend
{
public:
    virtual ~IMIDIBackend() = default;

    // The system's name for logs and tests ("ALSA", "JACK", "none", "virtual").
    virtual std::string GetName() const = 0;
    // Creates the system's client for this process; false when the system refuses.
    virtual bool Start(const std::string& clientName) = 0;
    // The sources and destinations of the system, taken together; the process's own ports are
    // never listed.
    virtual void ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations) = 0;
    // Null when the endpoint cannot be opened (gone, busy, refused).
    virtual std::unique_ptr<IMIDISourceConnection> OpenSource(const MIDIEndpoint& source, IMIDIPacketSink& sink) = 0;
    virtual std::unique_ptr<IMIDIDestinationConnection> OpenDestination(const MIDIEndpoint& destination) = 0;
};
