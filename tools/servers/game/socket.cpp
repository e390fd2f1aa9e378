/*
 * Wraps one TCP descriptor, which its object owns and closes. Setting up, accepting and finding
 * the port raise an error when the system refuses, whereas reading and writing treat a failure as
 * the end of the connection. `Interrupt` may come from another thread: it ends the blocked calls
 * but leaves the descriptor open, so that its number cannot pass to another file while they still
 * use it.
 */
#include "servers/game/socket.h"

#include "base/errors.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace Servers {
namespace {

int Check(int result, const std::string& action) {
    if (result < 0) {
        throw Base::IoError("Cannot " + action + ": " + std::generic_category().message(errno));
    }
    return result;
}

} // namespace

template <class Value>
void Socket::SetOption(int level, int name, Value value) const {
    setsockopt(descriptor_, level, name, &value, sizeof value);
}

Socket Socket::Listen(int port, int backlog) {
    const std::string action = "listen on port " + std::to_string(port);
    // The object owns the descriptor from here on, so a failure in a later step closes it.
    Socket listener(Check(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), action));
    // Lets the port be taken again while old connections on it are still in TIME_WAIT.
    listener.SetOption(SOL_SOCKET, SO_REUSEADDR, 1);
    // Accepted sockets inherit this, so that each write is a segment of its own.
    listener.SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    Check(bind(listener.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address), action);
    Check(listen(listener.descriptor_, backlog), action);
    return listener;
}

Socket::~Socket() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

int Socket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Check(getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size), "find the port");
    return ntohs(address.sin_port);
}

std::optional<Socket> Socket::Accept() const {
    const int accepted =
        static_cast<int>(TEMP_FAILURE_RETRY(accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC)));
    // On Linux, accepting on a listener that has been shut down fails with EINVAL, which is how
    // `Interrupt` shows here.
    if (accepted < 0 && errno == EINVAL) {
        return std::nullopt;
    }
    return Socket(Check(accepted, "accept a connection"));
}

std::string Socket::Read(std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        // One call may give fewer bytes than asked for, hence the loop. Zero is the end of the
        // stream and a negative result an error; both leave it with what has come so far.
        const auto received = TEMP_FAILURE_RETRY(recv(descriptor_, &bytes[filled], count - filled, 0));
        if (received <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(received);
    }
    bytes.resize(filled);
    return bytes;
}

std::string Socket::ReadToEnd() const {
    std::string bytes;
    // A short read does not end the loop; the empty one after it does.
    for (std::string more; !(more = Read(1 << 16)).empty();) {
        bytes += more;
    }
    return bytes;
}

void Socket::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // Without the flag, writing to a peer that has gone would raise SIGPIPE, which by default
        // ends the process.
        const auto sent = TEMP_FAILURE_RETRY(send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (sent < 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void Socket::EndStream() const {
    shutdown(descriptor_, SHUT_WR);
}

void Socket::Abort() {
    // With lingering on and a time of zero, `close` drops unsent data and sends a reset.
    SetOption(SOL_SOCKET, SO_LINGER, linger{1, 0});
    // The -1 keeps the destructor from closing the number a second time.
    close(std::exchange(descriptor_, -1));
}

void Socket::Interrupt() const {
    shutdown(descriptor_, SHUT_RDWR);
}

} // namespace Servers
