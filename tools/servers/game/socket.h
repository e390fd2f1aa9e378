#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Servers {

/// A blocking TCP socket on 127.0.0.1. Once the connection has ended or failed, reads come back short and
/// writes do nothing.
class Socket {
public:
    /// Port 0 is any free one. Raises `IoError`.
    static Socket Listen(int port = 0, int backlog = 128);

    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~Socket();

    int Port() const;
    /// Raises `IoError`; gives none after `Interrupt`.
    std::optional<Socket> Accept() const;

    /// Waits for that many bytes.
    std::string Read(std::size_t count) const;
    /// Waits for the end of the stream.
    std::string ReadToEnd() const;
    void Write(std::string_view bytes) const;

    /// Ends the stream that the peer reads.
    void EndStream() const;
    /// Closes with a reset.
    void Abort();
    /// Ends both directions, and with them the calls that other threads are blocked in.
    void Interrupt() const;

private:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}

    template <class Value>
    void SetOption(int level, int name, Value value) const;

    int descriptor_;
};

} // namespace Servers
