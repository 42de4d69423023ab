#include "midi/JackServerWatch.h"

#ifdef TE_HAVE_JACK
#include <jack/jack.h>
#endif

CJackServerWatch::CJackServerWatch(const std::string& clientName)
{
    m_connecting = std::thread([this, clientName] { Connect(clientName); });
}

CJackServerWatch::~CJackServerWatch()
{
    m_connecting.join();
#ifdef TE_HAVE_JACK
    // Closing joins the client's own threads: the shutdown callback cannot come after this.
    if (m_client != nullptr)
        jack_client_close(static_cast<jack_client_t*>(m_client));
#endif
}

void CJackServerWatch::ServerShutDown(void* watch)
{
    static_cast<CJackServerWatch*>(watch)->m_gone = true;
}

void CJackServerWatch::Connect(const std::string& clientName)
{
#ifdef TE_HAVE_JACK
    jack_status_t status{};
    jack_client_t* client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (client == nullptr)
    {
        // Only a server that no longer answers counts; any other refusal leaves us unknowing.
        if ((status & JackServerFailed) != 0)
            m_gone = true;
        return;
    }
    jack_on_shutdown(client, &CJackServerWatch::ServerShutDown, this);
    m_client = client;
#else
    (void)clientName;
#endif
}
