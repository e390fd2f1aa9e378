/*
 * Passes each server message to its handler in `Client`. The bodies stand here because `Client` is
 * still incomplete in the message header.
 */
#include "net/tcp/built_in_messages.h"

#include "net/tcp/client.h"

namespace Quarlow::Net::TCP::Def::Protocol::Common {

void SLogin::Process(Client& client) const {
    client.OnSLogin(*this);
}

void SOffline::Process(Client& client) const {
    client.OnSOffline(*this);
}

void SSalt::Process(Client& client) const {
    client.OnSSalt(*this);
}

void SExchange::Process(Client& client) const {
    client.OnSExchange(*this);
}

} // namespace Quarlow::Net::TCP::Def::Protocol::Common
