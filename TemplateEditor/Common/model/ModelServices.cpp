/*
 * Holds the two registered pointers without owning them; each getter aborts while its own pointer
 * is null, so registration must come before the first use.
 */
#include "model/ModelServices.h"

#include <cstdio>
#include <cstdlib>

namespace
{
IDeviceProfile* g_pProfile = nullptr;
IModelHost* g_pHost = nullptr;

[[noreturn]] void Unregistered(const char* what)
{
    std::fprintf(stderr, "The model was used before a %s was registered.\n", what);
    std::abort();
}
} // namespace

void RegisterModelServices(IDeviceProfile* profile, IModelHost* host)
{
    g_pProfile = profile;
    g_pHost = host;
}

void UnregisterModelServices(IDeviceProfile* profile, IModelHost* host)
{
    // Each pointer is compared on its own, so an object going away late does not clear a successor
    // registered since.
    if (g_pProfile == profile)
        g_pProfile = nullptr;
    if (g_pHost == host)
        g_pHost = nullptr;
}

IDeviceProfile& GetDeviceProfile()
{
    if (g_pProfile == nullptr)
        Unregistered("device profile");
    return *g_pProfile;
}

IModelHost& GetModelHost()
{
    if (g_pHost == nullptr)
        Unregistered("model host");
    return *g_pHost;
}
