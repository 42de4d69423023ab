#pragma once

#include "support/ScratchFolder.h"

// A home folder of this test process alone. CTest runs every test case in its own process and
// several at once: with one shared home they would read and write the same preferences file,
// data-error file and crash log while the others do.
class PrivateHome
{
public:
    PrivateHome();

private:
    ScratchFolder m_folder;
};
