#pragma once

#include <condition_variable>
#include <mutex>

// A lock that any thread may release: a semaphore whose count never goes above 1. The send lock
// of an output is taken on the GUI thread and released by a completion on another thread, which
// a mutex does not allow.
class CBinarySemaphore
{
public:
    // Takes the lock, trying every 10 ms: with a timeout of 100 ms it is tried 11 times before it
    // gives up. A timeout of 0 or less waits without end. True when the lock was taken.
    bool Lock(int timeoutMs);
    // Releases the lock; releasing a free lock leaves it free.
    void Unlock();

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_taken = false;
};
