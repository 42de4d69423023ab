/*
 * Tests the lock that lets one SysEx at a time leave an output, first alone and then inside
 * MidiOutput on a virtual destination. A send takes the lock and its completion gives it back,
 * possibly on another thread; the virtual backend's completion mode decides whether that happens
 * at once, later, on request or not at all because the send is refused. The tests measure time
 * with a steady clock to tell a send that waited from one that did not.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "midi/BinarySemaphore.h"
#include "midi/MidiOutput.h"
#include "midi/VirtualMIDIBackend.h"

namespace
{

using Bytes = std::vector<unsigned char>;
using Clock = std::chrono::steady_clock;

// A std::mutex may be unlocked only by the thread that locked it; this lock has to allow another
// thread, as completions can arrive on one.
TEST(BinarySemaphore, AnotherThreadReleasesTheLock)
{
    CBinarySemaphore lock;
    ASSERT_TRUE(lock.Lock(100));
    std::thread([&] { lock.Unlock(); }).join();
    EXPECT_TRUE(lock.Lock(100));
}

TEST(BinarySemaphore, ATakenLockIsRefusedAfterItsTimeout)
{
    CBinarySemaphore lock;
    ASSERT_TRUE(lock.Lock(100));
    const auto start = Clock::now();
    EXPECT_FALSE(lock.Lock(100));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));
}

TEST(BinarySemaphore, AReleaseDuringTheWaitLetsTheWaiterIn)
{
    CBinarySemaphore lock;
    ASSERT_TRUE(lock.Lock(100));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        lock.Unlock();
    });
    EXPECT_TRUE(lock.Lock(2000));
    // The thread uses the local lock and must end before it goes; destroying a std::thread that
    // was not joined would also end the program.
    releaser.join();
}

// Releasing a free lock changes nothing: after two releases it can still be taken just once.
TEST(BinarySemaphore, NeverCountsAboveOne)
{
    CBinarySemaphore lock;
    lock.Unlock();
    lock.Unlock();
    ASSERT_TRUE(lock.Lock(0));
    EXPECT_FALSE(lock.Lock(10));
}

// An output on a virtual destination.
class SendSysex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        destination = backend.AddDestination("Unit", "Port 1");
        std::vector<MIDIEndpoint> sources, destinations;
        backend.ListEndpoints(sources, destinations);
        ASSERT_TRUE(output->Open(backend, destinations.at(0)));
    }

    bool Send(const Bytes& bytes) { return output->SendSysex(bytes.data(), bytes.size()); }
    std::vector<Bytes> Sent() { return backend.GetSent(destination); }

    // The result is one byte longer than the argument, which must be at least 1: Message(4351)
    // makes 4352 bytes.
    static Bytes Message(std::size_t bytesBeforeEnd)
    {
        Bytes bytes(bytesBeforeEnd, 0x11);
        bytes[0] = 0xF0;
        bytes.push_back(0xF7);
        return bytes;
    }

    // Members are destroyed in reverse order, so the output closes its connection while the
    // backend still exists. Keep output declared after backend.
    CVirtualMIDIBackend backend;
    std::string destination;
    std::unique_ptr<MidiOutput> output = std::make_unique<MidiOutput>();
};

TEST_F(SendSysex, SendsUpToTheFirstEndAndClosesWithIt)
{
    EXPECT_TRUE(Send({0xF0, 0x01, 0x02, 0xF7, 0x03}));
    EXPECT_TRUE(Send({0xF0, 0x05})); // no end: one is added
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF0, 0x01, 0x02, 0xF7}, {0xF0, 0x05, 0xF7}}));
}

TEST_F(SendSysex, The4352ByteLimit)
{
    EXPECT_TRUE(Send(Message(4351)));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].size(), 4352u);

    // With its end this message has 4353 bytes, one over the limit.
    EXPECT_FALSE(Send(Message(4352))); // refused, nothing sent, the lock is free again
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(Send(Message(10)));
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(SendSysex, ARefusedSendReleasesTheLock)
{
    backend.SetCompletion(CVirtualMIDIBackend::eCompletion::Refused);
    EXPECT_FALSE(Send(Message(10)));
    backend.SetCompletion(CVirtualMIDIBackend::eCompletion::Immediate);
    const auto start = Clock::now();
    EXPECT_TRUE(Send(Message(10)));
    // With the lock still taken, the send would have kept trying for about 110 ms and then failed.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100)); // it did not wait for a lock
}

TEST_F(SendSysex, ASendInFlightBlocksTheNextUntilItsCompletionArrivesOnAnotherThread)
{
    backend.SetCompletion(CVirtualMIDIBackend::eCompletion::Held);
    EXPECT_TRUE(Send(Message(10)));
    const auto start = Clock::now();
    EXPECT_FALSE(Send(Message(11))); // about 110 ms of tries
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));

    // Only the first message is held: the one of 12 bytes never got past the lock, so the final
    // count is two, not three.
    EXPECT_EQ(backend.CompleteHeldSends(), 1);
    backend.SetCompletion(CVirtualMIDIBackend::eCompletion::Immediate);
    EXPECT_TRUE(Send(Message(12)));
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(SendSysex, ADelayedCompletionLetsAWaitingSendThrough)
{
    // 30 ms is well within the 110 ms or so for which the second send keeps trying.
    backend.SetCompletion(CVirtualMIDIBackend::eCompletion::Delayed, std::chrono::milliseconds(30));
    EXPECT_TRUE(Send(Message(10)));
    EXPECT_TRUE(Send(Message(11))); // waits for the first completion
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(SendSysex, AnOutputIsNeverReachedByACompletionAfterItsDestruction)
{
    backend.SetCompletion(CVirtualMIDIBackend::eCompletion::Held);
    EXPECT_TRUE(Send(Message(10)));
    const auto start = Clock::now();
    output.reset(); // waits 2 s for the completion, then closes the destination
    // The bound lies a little under the 2 s wait to leave room for timing differences.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(1900));
    // Closing has also discarded the held send, so completing held sends afterwards finds nothing
    // that could call the destroyed output.
    EXPECT_EQ(backend.GetHeldSendCount(), 0);
    EXPECT_EQ(backend.CompleteHeldSends(), 0);
    EXPECT_EQ(backend.GetOpenConnectionCount(), 0);
}

TEST_F(SendSysex, AnOutputWaitsForADelayedCompletionBeforeItCloses)
{
    backend.SetCompletion(CVirtualMIDIBackend::eCompletion::Delayed, std::chrono::milliseconds(50));
    EXPECT_TRUE(Send(Message(10)));
    output.reset();
    EXPECT_EQ(backend.GetOpenConnectionCount(), 0);
}

} // namespace
