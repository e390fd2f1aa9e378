/*
 * Keeps the game-server clients in one shared list and visits them from a heartbeat thread.
 * `ConnectToServer` adds a client to the list, each pass drops those that have ended, and
 * `OnDestroy` stops the thread before it closes the rest. Debug connections and HTTP requests are
 * only passed on and never enter the list.
 */
#include "net/net_manager.h"

#include "base/async/delay.h"
#include "base/async/unhandled_error.h"
#include "base/immortal.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace Quarlow {
namespace {

using Net::HTTP::HttpClient;
using Net::TCP::Client;
using Net::TCP::ProtocolDebugClient;

constexpr std::chrono::seconds kPassInterval{1};

struct NetState {
    std::jthread thread;
    std::mutex mutex; ///< Guards `clients`, and is taken before any client's lock.
    std::vector<std::shared_ptr<Client>> clients;
};

NetState& State() {
    return Immortal<NetState>();
}

/// False once the client has ended.
bool CheckHeartbeats(Client& client, DateTime now) {
    if (client.IsServerClosed()) {
        return false;
    }
    // May close the client on a timeout, so the client's own side is looked at only afterwards; a
    // client that timed out thus leaves the list in the same pass.
    client.CheckSHeart(now);
    if (client.IsClientClosed()) {
        return false;
    }
    if (client.GetClientConnected()) {
        client.CheckCHeart(now);
    }
    return true;
}

void RunHeartbeats(const std::stop_token& stop) {
    while (SleepFor(kPassInterval, stop)) {
        try {
            const std::scoped_lock lock(State().mutex);
            const DateTime now = DateTime::UtcNow();
            // Survivors are gathered apart, so if a check raises, the list stays as it was and the
            // next pass tries all of them again.
            std::vector<std::shared_ptr<Client>> living;
            std::ranges::copy_if(State().clients, std::back_inserter(living),
                                 [now](const auto& client) { return CheckHeartbeats(*client, now); });
            State().clients = std::move(living);
        } catch (...) {
            ReportUnhandledError(std::current_exception());
        }
    }
}

} // namespace

void NetManager::Init() {
    if (!Running()) {
        State().thread = std::jthread(RunHeartbeats);
    }
}

void NetManager::OnDestroy() {
    // Assigning an empty `jthread` asks the old one to stop and joins it. From here no pass can
    // run, so the list is used without the lock.
    State().thread = {};
    for (const auto& client : std::exchange(State().clients, {})) {
        client->Close();
    }
}

bool NetManager::Running() {
    return State().thread.joinable();
}

std::shared_ptr<Client> NetManager::ConnectToServer(std::string host, int port, std::string account,
                                                    std::string token, std::string plat,
                                                    const Client::LoginInfo& info) {
    const auto client =
        Client::Open({std::move(host), port, std::move(account), std::move(token), std::move(plat)});
    client->ConnectToServer(info);
    // Locked only for the insertion, so opening the client and sending its login do not hold up a
    // pass.
    const std::scoped_lock lock(State().mutex);
    State().clients.push_back(client);
    return client;
}

std::shared_ptr<ProtocolDebugClient> NetManager::ConnectToDbgServer(std::string host, int port) {
    return ProtocolDebugClient::Open(std::move(host), port);
}

void NetManager::HttpPostRequestAsync(std::string url, std::string postData,
                                      HttpClient::ResponseDelegate callback) {
    HttpClient().HttpPostRequestAsync(std::move(url), std::move(postData), std::move(callback));
}

void NetManager::HttpGetRequestAsync(std::string url, HttpClient::ResponseDelegate callback) {
    HttpClient().HttpGetRequestAsync(std::move(url), std::move(callback));
}

} // namespace Quarlow
