#pragma once

#include "base/clock.h"
#include "core/helpers/locked_queue.h"
#include "core/vocabulary.h"
#include "net/tcp/built_in_messages.h"
#include "net/tcp/framing.h"
#include "net/tcp/offline_info.h"
#include "net/tcp/session.h"

#include <map>

namespace Quarlow::Net::TCP {

/// One connection to the game server, from login to disconnect; a new login is a new client. Failures show
/// as state, and it never calls a script. Any thread, but for `ConnectToServer`.
class Client final : public Session::Owner, public std::enable_shared_from_this<Client> {
public:
    /// Seconds of our own silence before a heartbeat is due, and of the server's before it counts as lost.
    static constexpr int kDefaultCHeartTime = 15;
    static constexpr int kDefaultSHeartTime = 29;

    struct Login {
        std::string host;
        int port = 0;
        std::string account;
        std::string token;
        std::string plat; ///< "relogin" marks a repeated login.
    };
    /// Fields of the login request: "plat", "deviceId", "channelId", "imei", "osver", "oaid", "media".
    using LoginInfo = std::map<std::string, std::string>;

    /// A client that has begun to connect.
    static std::shared_ptr<Client> Open(Login login);
    /// One that has not; see `Open`.
    explicit Client(Login login);

    /// Sends the login request. Main thread only.
    void ConnectToServer(const LoginInfo& info);
    /// Empties `protocolData`, which raises `ArgumentError` if it does not even hold a type. The message is
    /// held until the login answer, and dropped after a close or a disconnect notice that follows the answer.
    void SendLuaProtocol(ProtocolBuffer& protocolData);
    void SendSystemProtocol(const IProtocol& protocol);
    /// The oldest received message, or null. Of the built-in ones only the login answer comes here.
    std::shared_ptr<ProtocolBuffer> Pop() { return protocols_.Pop().value_or(nullptr); }
    /// What was sent before still leaves, if the connection stands.
    void Close();

    void StartHeart();
    /// At least 2. Lasts until the next send.
    void SetCHeartTime(int seconds);
    /// Lasts until something is next received.
    void SetSHeartTime(int seconds);
    /// The two halves of a heartbeat pass; `now` is UTC. The first closes a client whose server has fallen
    /// silent, the second sends a heartbeat when one is due.
    void CheckSHeart(DateTime now);
    void CheckCHeart(DateTime now);

    const std::string& GetUsername() const { return login_.account; }
    const std::string& GetHostName() const { return login_.host; }
    int GetPort() const { return login_.port; }
    /// From the login answer until a disconnect notice, whatever becomes of the socket.
    bool GetClientConnected() const { return Locked(clientConnected_); }
    bool IsServerClosed() const { return Locked(serverClosed_); }
    bool IsClientClosed() const { return Locked(clientClosed_); }
    /// These two are from the server's last disconnect notice.
    int GetOffType() const { return Locked(notice_).offtype; }
    std::string GetOfflineReason() const { return Locked(notice_).reason; }
    /// The first cause of the disconnect.
    OfflineInfo GetOfflineInfo() const;

    // For the built-in messages, on the socket thread.
    void OnSSalt(const Messages::SSalt& salt);
    void OnSExchange(const Messages::SExchange& exchange);
    void OnSLogin(const Messages::SLogin& answer);
    void OnSOffline(const Messages::SOffline& notice);

private:
    /// How long one side may stay silent, and since when it has been.
    struct Silence {
        int limit; ///< Seconds.
        DateTime since;

        std::int64_t Elapsed(DateTime now) const;
        bool IsOver(DateTime now) const;
    };

    void OnReceive(ProtocolBuffer& input) override;
    void OnConnectFail(std::exception_ptr error) override;
    void OnReadClose(std::exception_ptr error) override;
    void OnWriteClose(std::exception_ptr error) override;

    std::shared_ptr<ProtocolBuffer> ReadFrame(ProtocolBuffer& input);
    void Dispatch(std::shared_ptr<ProtocolBuffer> message);
    void CloseAfterNotice();

    // These need `mutex_` held.
    void SendLocked(const IProtocol& protocol);
    void SendLocked(ProtocolBuffer message);
    void SetCipherLocked(const std::optional<ChaCha20Cipher>& cipher);
    void RecordCauseLocked(int cause, std::string_view reason);
    void RecordExceptionLocked(std::exception_ptr error);

    template <class T>
    T Locked(const T& field) const {
        const std::scoped_lock lock(mutex_);
        return field;
    }

    const Login login_;
    Session session_;
    LockedQueue<std::shared_ptr<ProtocolBuffer>> protocols_;

    // The socket thread's own.
    FrameReader reader_;
    bool inputBroken_ = false;
    bool closeScheduled_ = false;

    /// Guards the rest, and so keeps frames whole and in order. Not held across `Session::Close`, which calls
    /// back.
    mutable std::mutex mutex_;
    FrameWriter writer_;
    std::optional<std::vector<ProtocolBuffer>> held_{std::in_place}; ///< Gone after the login answer.
    bool clientConnected_ = false;
    bool serverClosed_ = false;
    bool clientClosed_ = false;
    Messages::SOffline notice_;
    OfflineInfo offlineInfo_;
    std::exception_ptr exception_;
    bool startHeart_ = false;
    DateTime passTime_ = DateTime::UtcNow(); ///< Sends and receipts are stamped with this, not the clock.
    Silence clientSilence_{kDefaultCHeartTime, passTime_};
    Silence serverSilence_{kDefaultSHeartTime, passTime_};
};

} // namespace Quarlow::Net::TCP
