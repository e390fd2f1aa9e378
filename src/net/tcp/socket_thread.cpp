#include "net/tcp/socket_thread.h"

#include "base/async/shutdown.h"
#include "base/async/thread_pool.h"
#include "base/async/unhandled_error.h"
#include "base/immortal.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

namespace Quarlow::Net::TCP {
namespace {

/// Keeps a peer that never stops talking from holding up the exit.
constexpr std::chrono::milliseconds kLongestFlush{250};

/// Never destroyed, since destroying the context would wait for a name look-up that is under way.
class SocketThread {
public:
    SocketThread() {
        Base::ThreadPool::Submit([this] {
            RunUntilShutdown();
            Flush();
        });
    }

    asio::io_context& Context() { return context_; }

private:
    void RunUntilShutdown() {
        const auto work = asio::make_work_guard(context_);
        const std::stop_callback stop(Base::ShutdownToken(), [this] { context_.stop(); });
        while (!context_.stopped()) {
            try {
                context_.run();
            } catch (...) {
                Base::ReportUnhandledError(std::current_exception());
            }
        }
    }

    /// Does what needs no waiting, so that the last messages and closes still leave.
    void Flush() {
        const auto deadline = std::chrono::steady_clock::now() + kLongestFlush;
        context_.restart();
        while (context_.poll_one() > 0 && std::chrono::steady_clock::now() < deadline) {
        }
    }

    asio::io_context context_;
};

} // namespace

asio::io_context& SocketContext() {
    return Base::Immortal<SocketThread>().Context();
}

} // namespace Quarlow::Net::TCP
