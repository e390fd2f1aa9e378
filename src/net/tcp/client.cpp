/*
 * Runs the client's side of one game-server connection on top of a `Session`. Outgoing messages
 * meet in `SendLocked`, which frames them and passes them on under `mutex_`. Incoming bytes go
 * from `OnReceive` through `ReadFrame` to `Dispatch`, which handles built-in messages at once and
 * queues the others for `Pop`. The login answer releases the messages held until then, and a salt
 * or key exchange replaces the ciphers. Heartbeat passes supply the time by which silence is
 * measured, and the first recorded cause of a disconnect is kept.
 */
#include "net/tcp/client.h"

#include "app/channel/event_analytics.h"
#include "base/async/delay.h"
#include "base/async/thread_pool.h"
#include "core/log/log.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/device.h"
#include "engine/scene/system/screen.h"
#include "net/tcp/link_keys.h"
#include "net/tcp/protocols.h"
#include "net/tcp/socket_error.h"
#include "net/tcp/wire_constants.h"

namespace Quarlow::Net::TCP {
namespace {

using namespace OfflineCause;

constexpr std::string_view kTag = "Quarlow.Net.TCP.Client";
constexpr int kShortestCHeartTime = 2;
constexpr int kCountdownSeconds = 5;
constexpr std::chrono::seconds kCloseDelay{2};

Messages::CLogin MakeLoginRequest(const Client::Login& login, const Client::LoginInfo& info) {
    // A key that is present wins even with an empty value. The fallback is computed either way,
    // and the result is a copy, so a temporary fallback is fine.
    const auto given = [&info](const std::string& key, const std::string& fallback = {}) {
        return info.contains(key) ? info.at(key) : fallback;
    };
    Messages::CLogin request;
    request.account = login.account;
    request.token = login.token;
    request.plat = given("plat", login.plat);
    request.deviceId = given("deviceId", Engine::Device::UniqueIdentifier());
    request.channelId = given("channelId");
    request.imei = given("imei");
    request.system = static_cast<int>(Bean::Protocol::Common::SystemType::ANDROID);
    request.model = Engine::Device::Model();
    request.resolution = Engine::Screen::ResolutionText();
    request.systemVersion = given("osver", Engine::Device::OperatingSystem());
    request.networkMode = Engine::Device::InternetReachability();
    request.clientVersion = Engine::Application::Version();
    // Looks at the `plat` given to `Open`; a "plat" in `info` changes the field above but not this
    // flag.
    request.isRelogin = login.plat == "relogin";
    request.oaid = given("oaid");
    request.media = given("media");
    return request;
}

// Rethrows to learn the type, so `exception` must not be null. A socket timeout becomes
// `kTimeOutType`, other socket errors keep their code, and the rest become `kExceptionType`.
OfflineInfo CauseOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const SocketError& error) {
        return {true, error.Code() == SocketError::kTimedOut ? kTimeOutType : error.Code(), error.Message()};
    } catch (const std::exception& error) {
        return {true, kExceptionType, error.what()};
    }
}

} // namespace

std::int64_t Client::Silence::Elapsed(DateTime now) const {
    // Whole seconds, cut toward zero: 1.9 gives 1 and -1.9 gives -1.
    return (now.Ticks() - since.Ticks()) / DateTime::kTicksPerSecond;
}

/// A clock that was set back counts too.
bool Client::Silence::IsOver(DateTime now) const {
    // With a limit of 29, silence is over at 30 whole seconds. A clock set back by less than 2
    // seconds is tolerated.
    return Elapsed(now) > limit || Elapsed(now) < -1;
}

std::shared_ptr<Client> Client::Open(Login login) {
    const auto client = std::make_shared<Client>(std::move(login));
    // Not done in the constructor, because the session is given a `shared_ptr` to the client,
    // which exists only after `make_shared`.
    client->session_.Connect(client);
    return client;
}

// `login_` is declared before `session_`, so the host and port are read after the move has filled
// it.
Client::Client(Login login) : login_(std::move(login)), session_(login_.host, login_.port) {}

void Client::ConnectToServer(const LoginInfo& info) {
    SendSystemProtocol(MakeLoginRequest(login_, info));
    EventAnalytics::ReportStep("GameLogin");
}

void Client::SendLuaProtocol(ProtocolBuffer& protocolData) {
    // Checked before the exchange, so a message that is too short stays with the caller.
    if (protocolData.Length() < kTypeSize) {
        throw ArgumentError("A message begins with its 4-byte type.");
    }
    ProtocolBuffer message = std::exchange(protocolData, ProtocolBuffer(0, 0));
    const std::scoped_lock lock(mutex_);
    if (clientConnected_) {
        SendLocked(std::move(message));
    } else if (held_ && !clientClosed_) {
        held_->push_back(std::move(message));
    }
}

void Client::SendSystemProtocol(const IProtocol& protocol) {
    const std::scoped_lock lock(mutex_);
    SendLocked(protocol);
}

void Client::SendLocked(const IProtocol& protocol) {
    Log::LogInfoFormat(kTag, "Send {0}", protocol.FullName());
    SendLocked(protocol.Encode());
}

void Client::SendLocked(ProtocolBuffer message) {
    if (!clientClosed_) {
        // Every send restarts our silence and puts the limit back to 15, which undoes an earlier
        // `SetCHeartTime`.
        clientSilence_ = {kDefaultCHeartTime, passTime_};
        // Framing and sending share one hold of the lock: with a cipher on, frames must leave in
        // the order in which they used up the keystream.
        writer_.Frame(message);
        session_.Send(message);
    }
}

void Client::Close() {
    std::unique_lock lock(mutex_);
    // Only the first caller gets to the session; a repeated close does nothing.
    if (!std::exchange(clientClosed_, true)) {
        // The session's callbacks lock `mutex_` again, and a `std::mutex` is not recursive, so
        // keeping it here would deadlock.
        lock.unlock();
        session_.Close();
    }
}

void Client::StartHeart() {
    const std::scoped_lock lock(mutex_);
    startHeart_ = true;
}

void Client::SetCHeartTime(int seconds) {
    const std::scoped_lock lock(mutex_);
    clientSilence_.limit = std::max(seconds, kShortestCHeartTime);
}

void Client::SetSHeartTime(int seconds) {
    const std::scoped_lock lock(mutex_);
    serverSilence_.limit = seconds;
}

void Client::CheckSHeart(DateTime now) {
    std::unique_lock lock(mutex_);
    passTime_ = now;
    const std::int64_t elapsed = serverSilence_.Elapsed(now);
    // With a limit of 29, logging starts at 25 seconds of silence, when 4 are left.
    if (const std::int64_t left = serverSilence_.limit - elapsed; left < kCountdownSeconds) {
        Log::LogInfoFormat(kTag, "CheckSHeart. Disconnection countdown: {0}, {1}, {2}", left,
                           serverSilence_.limit, elapsed);
    }
    if (serverSilence_.IsOver(now)) {
        Log::LogInfo(kTag, "Server timeout.");
        // Recorded before the close, whose callbacks report causes of their own that would
        // otherwise come first.
        RecordCauseLocked(kTimeOutType, "CheckSHeart. Server timeout.");
        serverClosed_ = true;
        lock.unlock();
        Close();
    }
}

void Client::CheckCHeart(DateTime now) {
    const std::scoped_lock lock(mutex_);
    // Set before the send below, which stamps the new silence with it.
    passTime_ = now;
    if (startHeart_ && clientSilence_.IsOver(now)) {
        SendLocked(Messages::Heart());
    }
}

OfflineInfo Client::GetOfflineInfo() const {
    const std::scoped_lock lock(mutex_);
    // An exception is stored as it came and turned into a code and text only here. Any other first
    // cause is returned as recorded, even if an exception followed.
    return offlineInfo_.offtype == kExceptionType && exception_ ? CauseOf(exception_) : offlineInfo_;
}

void Client::OnReceive(ProtocolBuffer& input) {
    {
        const std::scoped_lock lock(mutex_);
        // Any received bytes count as a sign of life, even part of a frame. The lock ends with
        // this block because the message handlers take it themselves.
        serverSilence_ = {kDefaultSHeartTime, passTime_};
    }
    while (auto message = ReadFrame(input)) {
        Dispatch(std::move(message));
    }
    // Frames ahead of the broken one have been dispatched by now. The remaining bytes are dropped,
    // since nothing tells where a next frame would begin.
    if (inputBroken_) {
        input.Clear();
        Close();
    }
}

std::shared_ptr<ProtocolBuffer> Client::ReadFrame(ProtocolBuffer& input) {
    try {
        // Read without the lock, as `reader_` belongs to the socket thread. Once the input is
        // broken, no more frames are tried.
        return inputBroken_ ? nullptr : reader_.Read(input);
    } catch (const FrameError& error) {
        const std::scoped_lock lock(mutex_);
        RecordCauseLocked(error.Cause(), error.Message());
    } catch (const Common::ByteBufferException& error) {
        Log::LogError(kTag, error);
        const std::scoped_lock lock(mutex_);
        RecordExceptionLocked(std::current_exception());
    }
    inputBroken_ = true;
    return nullptr;
}

void Client::Dispatch(std::shared_ptr<ProtocolBuffer> message) {
    // Only peeks at the type, so a queued message still begins with it. A built-in one has it
    // consumed below, before its fields are read.
    if (!Protocols::IsSystemProtocol(message->TryReadUInt32())) {
        return protocols_.Push(std::move(message));
    }
    try {
        const std::unique_ptr<IProtocol> protocol = Protocols::CreateProtocol(message->ReadUInt32());
        Log::LogInfoFormat(kTag, "Receive {0}", protocol->FullName());
        protocol->Unmarshal(*message);
        protocol->Process(*this);
    } catch (const std::exception& error) {
        Log::LogError(kTag, error);
    }
}

void Client::OnSSalt(const Messages::SSalt& salt) {
    const std::scoped_lock lock(mutex_);
    if (salt.open != 1) {
        return SetCipherLocked(std::nullopt);
    }
    const std::string key = Md5Text(salt.salt + login_.account);
    // Set before the reply is sent, so the reply itself already goes out in a secure frame under
    // the new key.
    SetCipherLocked(MakeLinkCipher(key));
    Messages::CExchange exchange;
    exchange.secretKeyInMD5 = Md5Text(key);
    SendLocked(exchange);
}

void Client::OnSExchange(const Messages::SExchange& exchange) {
    const ChaCha20Cipher cipher = MakeLinkCipher(exchange.secretKey);
    const std::scoped_lock lock(mutex_);
    // Only a salt switches security on, and it brings a key of its own.
    if (writer_.IsSecure()) {
        SetCipherLocked(cipher);
    }
}

void Client::OnSLogin(const Messages::SLogin& answer) {
    const std::scoped_lock lock(mutex_);
    clientConnected_ = true;
    // Sent under the same lock that sets `clientConnected_`, so a message from another thread
    // cannot overtake the held ones. A second login answer finds nothing to send.
    if (auto held = std::exchange(held_, std::nullopt)) {
        for (ProtocolBuffer& message : *held) {
            SendLocked(std::move(message));
        }
    }
    // Scripts see the login through `Pop`, so the decoded answer is encoded again and queued. It
    // comes last, after the client counts as connected.
    protocols_.Push(std::make_shared<ProtocolBuffer>(answer.Encode()));
}

void Client::OnSOffline(const Messages::SOffline& notice) {
    const std::scoped_lock lock(mutex_);
    clientConnected_ = false;
    // Keeps the latest notice, while the cause recorded below stays the first one.
    notice_ = notice;
    RecordCauseLocked(notice.offtype, notice.reason);
    // Several notices lead to a single delayed close.
    if (!std::exchange(closeScheduled_, true)) {
        CloseAfterNotice();
    }
}

void Client::CloseAfterNotice() {
    // Holds only a weak pointer, so the wait does not keep a released client alive; if it is gone
    // by then, there is nothing to close.
    ThreadPool::Submit([weak = weak_from_this(), received = DateTime::Now()] {
        try {
            if (const auto client = SleepFor(kCloseDelay) ? weak.lock() : nullptr) {
                Log::LogInfoFormat(kTag,
                                   "OnSOfflineClose： ReceiveSOfflineDateTime = {0}, CloseDateTime = {1}",
                                   received, DateTime::Now());
                client->Close();
            }
        } catch (const std::exception& error) {
            Log::LogErrorFormat(kTag, "OnSOffline： Close e = {0}, StackTrace = {1}", error, "");
        }
    });
}

void Client::OnConnectFail(std::exception_ptr error) {
    const std::scoped_lock lock(mutex_);
    // Marks both sides closed without going through `Close`, so a later `Close` returns without
    // touching the session.
    serverClosed_ = clientClosed_ = true;
    RecordExceptionLocked(std::move(error));
}

void Client::OnReadClose(std::exception_ptr error) {
    Log::LogInfo("OnReadClose", "");
    const std::scoped_lock lock(mutex_);
    serverClosed_ = true;
    // No error means that the server ended the stream in order. After a timeout or a notice that
    // was already recorded, neither branch changes the cause.
    if (error) {
        RecordExceptionLocked(std::move(error));
    } else {
        RecordCauseLocked(kServerDisconnectType, "OnReadClose. Server disconnected actively.");
    }
}

void Client::OnWriteClose(std::exception_ptr error) {
    Log::LogInfo("OnWriteClose", "");
    const std::scoped_lock lock(mutex_);
    clientClosed_ = true;
    RecordExceptionLocked(std::move(error));
}

/// Each direction gets a copy, with a counter of its own.
void Client::SetCipherLocked(const std::optional<ChaCha20Cipher>& cipher) {
    reader_.SetCipher(cipher);
    writer_.SetCipher(cipher);
}

void Client::RecordCauseLocked(int cause, std::string_view reason) {
    // `setTag` marks a recorded cause, so the errors that follow from a disconnect do not hide
    // what began it.
    if (!offlineInfo_.setTag) {
        offlineInfo_ = {true, cause, std::string(reason)};
    }
}

/// A null `error` leaves the stored one, which may be the reason for this very close.
void Client::RecordExceptionLocked(std::exception_ptr error) {
    if (error) {
        exception_ = std::move(error);
    }
    // The text stays empty here; `GetOfflineInfo` fills it from the stored exception.
    RecordCauseLocked(kExceptionType, "");
}

} // namespace Quarlow::Net::TCP
