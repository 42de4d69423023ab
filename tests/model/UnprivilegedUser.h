#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

// Runs the scope as an ordinary user when the tests run as root (as CI does), so that file
// permissions apply: root may write any file. Does nothing for an ordinary user.
class UnprivilegedUser
{
public:
    static constexpr uid_t kUser = 65534; // nobody

    UnprivilegedUser()
    {
        if (geteuid() == 0)
        {
            EXPECT_EQ(seteuid(kUser), 0) << "cannot drop root's rights";
            m_dropped = true;
        }
    }
    ~UnprivilegedUser()
    {
        if (m_dropped)
        {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

private:
    bool m_dropped = false;
};
