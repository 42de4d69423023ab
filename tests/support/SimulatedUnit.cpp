/*
 * Plays the device's end of a MIDI link. Incoming messages are logged and, when they are
 * templates, kept per slot; outgoing ones are copied from the slots and handed to the sender. One
 * mutex guards both the slots and the log. It is released before the sender runs, so a sender may
 * lead straight back into Receive.
 */
#include "support/SimulatedUnit.h"

#include <algorithm>

namespace
{
const unsigned char kHeader[] = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F};
constexpr std::size_t kBulkFlagByte = 7;
constexpr std::size_t kSlotByte = 12;
} // namespace

CSimulatedUnit::CSimulatedUnit(Sender sender) : m_sender(std::move(sender)), m_slots(kSlotCount)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_slots[static_cast<std::size_t>(slot)] = MakeTemplate(slot, 0, false);
}

CSimulatedUnit::Bytes CSimulatedUnit::MakeTemplate(int slot, int seed, bool bulk)
{
    Bytes message;
    message.reserve(kTemplateSize);
    for (unsigned char byte : kHeader)
        message.push_back(byte);
    for (unsigned char byte : {static_cast<unsigned char>(bulk ? 1 : 0), static_cast<unsigned char>(0x00),
                               static_cast<unsigned char>(0x11), static_cast<unsigned char>(0x02),
                               static_cast<unsigned char>(0x00), static_cast<unsigned char>(slot)})
        message.push_back(byte);
    // The size so far is the position being filled: byte 13 for slot 2 and seed 1 is 91 + 13 + 2 =
    // 106. The remainder keeps body bytes below 0x80, so 0xF7 appears only at the end.
    while (message.size() < kTemplateSize - 1)
        message.push_back(static_cast<unsigned char>((message.size() * 7 + static_cast<std::size_t>(seed) * 13 +
                                                      static_cast<std::size_t>(slot)) % 0x80));
    message.push_back(0xF7);
    return message;
}

bool CSimulatedUnit::IsTemplate(const Bytes& message)
{
    // The size test comes first, so the fixed positions read after it exist. Only five header
    // bytes are compared, so the bulk flag may have either value.
    return message.size() == kTemplateSize && std::equal(kHeader, kHeader + 5, message.begin()) &&
           message[kSlotByte] < kSlotCount && message.back() == 0xF7;
}

void CSimulatedUnit::Receive(const Bytes& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.push_back(message);
    if (IsTemplate(message))
    {
        Bytes stored = message;
        // A template that arrived in a bulk dump must later go out as a single one.
        stored[kBulkFlagByte] = 0;
        m_slots[message[kSlotByte]] = stored;
    }
}

void CSimulatedUnit::SendTemplate(int slot)
{
    m_sender(GetSlot(slot));
}

void CSimulatedUnit::SendBulkDump()
{
    // The lock is taken anew for each slot, so a message received meanwhile can still change the
    // slots not yet sent.
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_sender(GetBulkMessage(slot));
}

CSimulatedUnit::Bytes CSimulatedUnit::GetBulkDump() const
{
    Bytes dump;
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        const Bytes message = GetBulkMessage(slot);
        dump.insert(dump.end(), message.begin(), message.end());
    }
    return dump;
}

CSimulatedUnit::Bytes CSimulatedUnit::GetBulkMessage(int slot) const
{
    Bytes message = GetSlot(slot);
    message[kBulkFlagByte] = 1;
    return message;
}

void CSimulatedUnit::SetSlot(int slot, const Bytes& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The content is not checked, but GetBulkMessage writes byte 7, so a message needs at least 8
    // bytes. A slot out of range, negative ones included, throws std::out_of_range.
    m_slots.at(static_cast<std::size_t>(slot)) = message;
}

CSimulatedUnit::Bytes CSimulatedUnit::GetSlot(int slot) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slots.at(static_cast<std::size_t>(slot));
}

std::vector<CSimulatedUnit::Bytes> CSimulatedUnit::GetReceived() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}
