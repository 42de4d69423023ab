#pragma once

#include <atomic>
#include <cstdint>

// A ring of Size slots between exactly one producer thread and one consumer thread, without a
// lock: the producer writes a slot before it publishes the new write index, the consumer copies a
// slot before it publishes the new read index. The ring is full when the slot after the write
// index is the read slot, so at most Size - 1 records wait.
template <typename Record, int Size>
struct QueueBuffer
{
    static_assert(Size > 1, "a ring needs at least two slots");

    static int Next(int index) { return index < Size - 1 ? index + 1 : 0; }

    Record slots[Size] = {};
    std::atomic<int> read{0};
    std::atomic<int> write{0};
};

// The producer side of a ring. A record that finds the ring full is dropped and counted: the
// producer is a MIDI system's thread and must never block or allocate.
template <typename Record, int Size>
class QueueWriter
{
public:
    explicit QueueWriter(QueueBuffer<Record, Size>& buffer) : m_buffer(buffer)
    {
        m_buffer.write.store(0, std::memory_order_relaxed);
    }

    // True when the record was stored, false when the ring was full and the record was dropped.
    bool Push(const Record& record)
    {
        const int write = m_buffer.write.load(std::memory_order_relaxed);
        const int next = QueueBuffer<Record, Size>::Next(write);
        if (next == m_buffer.read.load(std::memory_order_acquire))
        {
            m_dropped.fetch_add(1, std::memory_order_relaxed);
            return false;
        }
        m_buffer.slots[write] = record;
        m_buffer.write.store(next, std::memory_order_release);
        return true;
    }

    // Records dropped so far because the ring was full.
    std::uint32_t GetDroppedCount() const { return m_dropped.load(std::memory_order_relaxed); }

private:
    QueueBuffer<Record, Size>& m_buffer;
    std::atomic<std::uint32_t> m_dropped{0};
};

// A ring with its producer side and the consumer's operations.
template <typename Record, int Size>
class LocalQueue
{
public:
    LocalQueue() : m_writer(m_buffer) {}
    LocalQueue(const LocalQueue&) = delete;
    LocalQueue& operator=(const LocalQueue&) = delete;

    QueueWriter<Record, Size>& GetWriter() { return m_writer; }
    const QueueWriter<Record, Size>& GetWriter() const { return m_writer; }

    // Consumer side.
    bool IsEmpty() const
    {
        return m_buffer.read.load(std::memory_order_relaxed) == m_buffer.write.load(std::memory_order_acquire);
    }
    // Copies the oldest record out and frees its slot; call only when IsEmpty() is false.
    Record Pop()
    {
        const int read = m_buffer.read.load(std::memory_order_relaxed);
        Record record = m_buffer.slots[read];
        m_buffer.read.store(QueueBuffer<Record, Size>::Next(read), std::memory_order_release);
        return record;
    }
    // Drops every waiting record.
    void Flush() { m_buffer.read.store(m_buffer.write.load(std::memory_order_acquire), std::memory_order_release); }

private:
    QueueBuffer<Record, Size> m_buffer;
    QueueWriter<Record, Size> m_writer;
};
