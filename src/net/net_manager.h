#pragma once

#include "net/http/http_client.h"
#include "net/tcp/client.h"
#include "net/tcp/protocol_debug_client.h"

namespace Quarlow {

/// Opens connections for scripts, and once a second checks the heartbeats of the game-server ones on a thread
/// of its own. Main thread only.
/// A failure raises to the caller, or shows in the client's state; what a heartbeat pass raises goes to the
/// engine log.
class NetManager {
public:
    /// Starts the heartbeat thread, unless it runs. Clients work without it, but never beat or time out.
    static void Init();
    /// Joins the thread, then closes and forgets the game-server clients.
    static void OnDestroy();
    static bool Running();

    /// The client has begun to connect and log in. The manager keeps it until one of its sides has ended.
    static std::shared_ptr<Net::TCP::Client> ConnectToServer(std::string host, int port, std::string account,
                                                             std::string token, std::string plat,
                                                             const Net::TCP::Client::LoginInfo& info);
    /// The manager neither keeps nor closes it.
    static std::shared_ptr<Net::TCP::ProtocolDebugClient> ConnectToDbgServer(std::string host, int port);

    static void HttpPostRequestAsync(std::string url, std::string postData,
                                     Net::HTTP::HttpClient::ResponseDelegate callback);
    static void HttpGetRequestAsync(std::string url, Net::HTTP::HttpClient::ResponseDelegate callback);
};

} // namespace Quarlow
