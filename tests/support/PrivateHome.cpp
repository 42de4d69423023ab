/*
 * Points HOME and the XDG folders into a scratch folder, for whatever looks them up after the
 * object is made.
 */
#include "support/PrivateHome.h"

#include <cstdlib>

PrivateHome::PrivateHome()
{
    setenv("HOME", m_folder.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_folder / ".config").c_str(), 1);
    setenv("XDG_STATE_HOME", (m_folder / ".local/state").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_folder / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (m_folder / ".cache").c_str(), 1);
}
