#include "midi/BinarySemaphore.h"

#include <chrono>

namespace
{
constexpr int kRetryStepMs = 10;
}

bool CBinarySemaphore::Lock(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    int remainingMs = timeoutMs;
    while (m_taken)
    {
        if (timeoutMs > 0 && remainingMs < 0)
            return false;
        // A release wakes the wait at once; otherwise the next try comes after one step.
        m_released.wait_for(lock, std::chrono::milliseconds(kRetryStepMs));
        remainingMs -= kRetryStepMs;
    }
    m_taken = true;
    return true;
}

void CBinarySemaphore::Unlock()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_taken = false;
    }
    m_released.notify_one();
}
