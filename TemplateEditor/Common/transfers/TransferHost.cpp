/*
 * Holds the one host pointer that the transfer dialogs share, without owning it.
 */
#include "transfers/TransferHost.h"

#include <cstdio>
#include <cstdlib>

namespace
{
ITransferHost* g_pHost = nullptr;
} // namespace

void RegisterTransferHost(ITransferHost* host)
{
    g_pHost = host;
}

void UnregisterTransferHost(ITransferHost* host)
{
    // If host B has replaced A, a late unregister of A keeps B.
    if (g_pHost == host)
        g_pHost = nullptr;
}

ITransferHost& GetTransferHost()
{
    if (g_pHost == nullptr)
    {
        std::fputs("A transfer dialog was used before a transfer host was registered.\n", stderr);
        std::abort();
    }
    return *g_pHost;
}
