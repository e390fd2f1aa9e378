/*
 * Runs a TCP connection on the socket thread while callers connect, send and close from outside.
 * `Session` forwards to a `Link`, which its pending handlers keep alive after the session is gone.
 * Connecting passes through `Resolve`, `OnResolved` and `OnConnected`; after that `OnRead` keeps
 * reading, while `TakeOutput`, `Write` and `OnWritten` send what has gathered. The two directions
 * end separately, and the socket closes once both have. A mutex guards the output state that
 * callers share with the socket thread.
 */
#include "net/tcp/session.h"

#include "base/async/unhandled_error.h"
#include "core/log/log.h"
#include "net/tcp/socket_error.h"
#include "net/tcp/socket_thread.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <atomic>
#include <mutex>
#include <tuple>

namespace Quarlow::Net::TCP {
namespace {

using asio::ip::tcp;

constexpr std::string_view kTag = "TCP.Session";
constexpr int kInputCapacity = 32768;
constexpr int kOutputCapacity = 2048;
constexpr std::size_t kReadSize = 6144;

std::exception_ptr ToException(const std::error_code& error) {
    return std::make_exception_ptr(SocketError(error));
}

void LogFailure(std::string_view format, const std::exception_ptr& error) {
    Log::LogErrorFormat(kTag, format, Base::DescribeError(error), "");
}

} // namespace

/// The part of a session that its pending operations keep alive. Whatever touches the socket is posted to the
/// socket thread.
class Session::Link : public std::enable_shared_from_this<Link> {
public:
    Link(std::string hostname, int port, std::chrono::milliseconds timeout)
        : hostname_(std::move(hostname)), port_(port), timeout_(timeout) {}

    void Connect(std::weak_ptr<Owner> owner) {
        // Stored before the post, so that the steps on the socket thread find it. It is weak
        // because an owner may hold the session, and a strong pointer would then keep both alive.
        owner_ = std::move(owner);
        Post(&Link::Resolve);
    }

    void Send(ProtocolBuffer& output) {
        const std::scoped_lock lock(mutex_);
        // Output given before the connection stands is kept until `OnConnected` starts sending.
        // After a close it is dropped, but the caller's buffer is cleared either way.
        if (canWrite_) {
            outBuffer_.WriteProtocolBuffer(output);
            StartSendingLocked();
        }
        output.Clear();
    }

    void Close() {
        if (RefuseOutput()) {
            ReportWriteClose(nullptr);
        }
    }

    void Abandon() {
        // Output already accepted on an open connection still goes out; only an attempt to connect
        // is broken off.
        RefuseOutput();
        Post(&Link::StopConnecting);
    }

private:
    template <class... Results>
    auto Bind(void (Link::*step)(Results...)) {
        // The handler shares ownership of the link, so the buffers, timers and socket outlive each
        // pending operation.
        return [self = shared_from_this(), step](Results... results) { (*self.*step)(results...); };
    }

    void Post(void (Link::*step)()) { asio::post(SocketContext(), Bind(step)); }

    // The arguments' types come from the callback alone, so a plain `nullptr` can stand for an
    // `exception_ptr`. Locking the owner keeps it alive during the call.
    template <class... Arguments>
    void Report(void (Owner::*callback)(Arguments...), std::type_identity_t<Arguments>... arguments) {
        if (const auto owner = owner_.lock()) {
            (*owner.*callback)(arguments...);
        }
    }

    // The caller holds `mutex_`. The exchange comes last, so `sending_` is set only when a post
    // follows, and at most one chain of writes runs.
    void StartSendingLocked() {
        if (open_ && outBuffer_.Length() > 0 && !std::exchange(sending_, true)) {
            Post(&Link::TakeOutput);
        }
    }

    /// False when a write is in flight, which then ends the send side in its turn.
    bool RefuseOutput() {
        const std::scoped_lock lock(mutex_);
        canWrite_ = false;
        // Before the connection stands there is nothing to shut down; `OnConnected` will see
        // `canWrite_` and close the socket.
        if (open_ && !sending_) {
            Post(&Link::ShutDownSending);
        }
        return !sending_;
    }

    void Resolve() {
        // A port such as -1 or 65536 fails here, before any look-up.
        if (hostname_.empty() || !std::in_range<std::uint16_t>(port_)) {
            return FailConnect(std::make_exception_ptr(Base::ArgumentError(
                Base::Format("{0:q} is not a host and port.", Base::Format("{0}:{1}", hostname_, port_)))));
        }
        resolver_.async_resolve(hostname_, std::to_string(port_), tcp::resolver::numeric_service,
                                Bind(&Link::OnResolved));
    }

    void OnResolved(std::error_code error, tcp::resolver::results_type endpoints) {
        if (error) {
            FailConnect(ToException(error));
        } else if (!owner_.expired()) {
            asio::async_connect(socket_, endpoints, Bind(&Link::OnConnected));
        }
    }

    void OnConnected(std::error_code error, tcp::endpoint) {
        if (error) {
            return FailConnect(ToException(error));
        }
        // Holding the lock makes opening and closing exclude each other: a close comes either
        // before this and is seen here, or after it and finds `open_` set.
        const std::scoped_lock lock(mutex_);
        if (canWrite_) {
            open_ = true;
            StartSendingLocked();
            Read();
        } else {
            CloseSocket();
        }
    }

    void FailConnect(const std::exception_ptr& error) {
        CloseSocket();
        // Output is refused before the report, so whatever the owner sends from its callback is
        // already dropped.
        RefuseOutput();
        Report(&Owner::OnConnectFail, error);
    }

    void StopConnecting() {
        const std::scoped_lock lock(mutex_);
        if (!open_) {
            resolver_.cancel();
            CloseSocket();
        }
    }

    void Read() { socket_.async_read_some(asio::buffer(receiveBuffer_), Bind(&Link::OnRead)); }

    void OnRead(std::error_code error, std::size_t count) {
        if (error || readClosed_) {
            return EndReceiving(error == asio::error::eof ? nullptr : ToException(error));
        }
        // Without an owner the input is only drained: closing over unread bytes would reset the connection,
        // and lose what is still on its way out.
        if (!owner_.expired()) {
            // An exception from the owner, such as one for a malformed frame, ends receiving
            // instead of escaping into the socket thread. What the owner leaves in `inBuffer_` is
            // there again, with more behind it, at the next read.
            try {
                inBuffer_.WriteString({receiveBuffer_.data(), count});
                Report(&Owner::OnReceive, inBuffer_);
            } catch (...) {
                return EndReceiving(std::current_exception());
            }
            // Once sending has ended, each arrival gives the peer a fresh time-out. Without an
            // owner it is not renewed, so draining cannot go on for ever.
            if (writeClosed_) {
                Watch(readTimer_, &Link::EndReceiving);
            }
        }
        Read();
    }

    void EndReceiving(std::exception_ptr error) {
        // An error, the end of the stream and the time-out can each lead here; only the first is
        // reported.
        if (std::exchange(readClosed_, true)) {
            return;
        }
        if (error) {
            LogFailure("OnReadException e = {0}, StackTrace = {1}", error);
        }
        Unwatch(readTimer_);
        ShutDown(tcp::socket::shutdown_receive);
        Report(&Owner::OnReadClose, error);
    }

    /// Finding no output and ceasing to send are one decision, so neither a `Send` nor a `Close` falls
    /// between.
    void TakeOutput() {
        const std::scoped_lock lock(mutex_);
        // `sendBuffer_` is empty at this point. Swapping gives the write memory that no `Send`
        // touches, so it can run without the lock.
        std::swap(outBuffer_, sendBuffer_);
        sending_ = sendBuffer_.Length() > 0;
        if (sending_) {
            Write();
        } else if (!canWrite_) {
            // The mutex is held here and is not recursive, so `ShutDownSending` must not lock it.
            ShutDownSending();
        }
    }

    void Write() {
        // The timer restarts for each partial write, so it limits a stall and not the time for the
        // whole buffer.
        Watch(writeTimer_, &Link::FailSending);
        socket_.async_write_some(asio::buffer(sendBuffer_.Readable()), Bind(&Link::OnWritten));
    }

    void OnWritten(std::error_code error, std::size_t count) {
        Unwatch(writeTimer_);
        // After a time-out the abandoned write still completes, and must not start another.
        if (writeClosed_) {
            return;
        }
        if (error) {
            return FailSending(ToException(error));
        }
        sendBuffer_.MoveReadIndex(static_cast<int>(count));
        // If 1500 of 2000 bytes were written, the remaining 500 go first; only then is new output
        // taken.
        sendBuffer_.Length() > 0 ? Write() : TakeOutput();
    }

    /// `sending_` stays set, so nothing is written again.
    void FailSending(std::exception_ptr error) {
        LogFailure("OnWriteException e = {0}, StackTrace = {1}", error);
        RefuseOutput();
        // `RefuseOutput` posts no shutdown while `sending_` is set, so it is done directly.
        ShutDownSending();
        ReportWriteClose(error);
    }

    void ShutDownSending() {
        if (!std::exchange(writeClosed_, true)) {
            ShutDown(tcp::socket::shutdown_send);
            if (!readClosed_) {
                // The peer now has one time-out to send something or end its side, after which
                // receiving is ended for it.
                Watch(readTimer_, &Link::EndReceiving);
            }
        }
    }

    void ReportWriteClose(const std::exception_ptr& error) {
        // `Close` may run on another thread at the same moment as a failing write; the atomic flag
        // lets only one of them report.
        if (!writeCloseReported_.test_and_set()) {
            Report(&Owner::OnWriteClose, error);
        }
    }

    void ShutDown(tcp::socket::shutdown_type direction) {
        std::error_code ignored;
        std::ignore = socket_.shutdown(direction, ignored);
        // Both callers set their own flag first, so the second direction to end closes the socket.
        if (readClosed_ && writeClosed_) {
            CloseSocket();
        }
    }

    void CloseSocket() {
        std::error_code ignored;
        std::ignore = socket_.close(ignored);
    }

    /// Calls `fail` after the time-out, unless the timer is set again or unwatched first.
    void Watch(asio::steady_timer& timer, void (Link::*fail)(std::exception_ptr)) {
        // Setting the expiry cancels an earlier wait, whose handler still runs. With a time-out of
        // 10 seconds set at 0 and again at 4, the first handler sees the expiry at 14 and does
        // nothing.
        timer.expires_after(timeout_);
        timer.async_wait([&timer, fail = Bind(fail)](std::error_code) {
            // A wait that has already fired cannot be cancelled, so only the expiry tells.
            if (timer.expiry() <= std::chrono::steady_clock::now()) {
                fail(ToException(asio::error::timed_out));
            }
        });
    }

    static void Unwatch(asio::steady_timer& timer) {
        // An expiry that never comes cancels the wait and also silences a handler that is already
        // queued.
        timer.expires_at(asio::steady_timer::time_point::max());
    }

    const std::string hostname_;
    const int port_;
    const std::chrono::milliseconds timeout_;
    std::weak_ptr<Owner> owner_;
    std::atomic_flag writeCloseReported_;

    std::mutex mutex_;  ///< Guards the next four.
    bool open_ = false; ///< The connection came to stand before any close.
    bool canWrite_ = true;
    bool sending_ = false;
    ProtocolBuffer outBuffer_{kOutputCapacity, 0}; ///< Given, and not yet taken by a write.

    // The socket thread's own.
    tcp::resolver resolver_{SocketContext()};
    tcp::socket socket_{SocketContext()};
    asio::steady_timer readTimer_{SocketContext()};
    asio::steady_timer writeTimer_{SocketContext()};
    bool readClosed_ = false;
    bool writeClosed_ = false;
    ProtocolBuffer sendBuffer_{kOutputCapacity, 0};
    ProtocolBuffer inBuffer_{kInputCapacity, 0};
    std::array<char, kReadSize> receiveBuffer_{};
};

Session::Session(std::string hostname, int port, std::chrono::milliseconds timeout)
    : link_(std::make_shared<Link>(std::move(hostname), port, timeout)) {}

Session::~Session() {
    // This does not wait: the link finishes on the socket thread and frees itself with its last
    // handler.
    link_->Abandon();
}

void Session::Connect(std::weak_ptr<Owner> owner) {
    link_->Connect(std::move(owner));
}

void Session::Send(ProtocolBuffer& output) {
    link_->Send(output);
}

void Session::Close() {
    link_->Close();
}

} // namespace Quarlow::Net::TCP
