#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// A Trivex Vento QX for tests: 40 template slots. It stores every template message it receives
// in the slot its header names, and sends a template, or a bulk dump of every slot, when the test
// presses its buttons (the unit sends dumps on its own; the editor only listens). How its
// messages travel is the transport's business: the sender puts one message on its MIDI out.
class CSimulatedUnit
{
public:
    using Bytes = std::vector<unsigned char>;
    using Sender = std::function<void(const Bytes& message)>;

    static constexpr int kSlotCount = 40;
    static constexpr std::size_t kTemplateSize = 4112;

    explicit CSimulatedUnit(Sender sender);

    // A template message for the slot: the 13-byte header (bulk flag, slot number in byte 12), a
    // body of data bytes that the seed varies, and 0xF7.
    static Bytes MakeTemplate(int slot, int seed, bool bulk);

    // The unit's MIDI in, one whole message at a time; any thread.
    void Receive(const Bytes& message);
    void SendTemplate(int slot);
    void SendBulkDump();
    // What SendBulkDump sends, in one piece: the bytes of a bulk dump file of every slot.
    Bytes GetBulkDump() const;

    void SetSlot(int slot, const Bytes& message);
    Bytes GetSlot(int slot) const;
    std::vector<Bytes> GetReceived() const;

private:
    static bool IsTemplate(const Bytes& message);
    Bytes GetBulkMessage(int slot) const;

    Sender m_sender;
    mutable std::mutex m_mutex;
    std::vector<Bytes> m_slots;
    std::vector<Bytes> m_received;
};
