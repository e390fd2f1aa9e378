#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The server's side of docs/protocol.md.
namespace Servers::Wire {

enum Type : std::uint32_t {
    Heart = 100,
    CLogin = 101,
    SLogin = 102,
    COffline = 105,
    SOffline = 106,
    SSalt = 107,
    CExchange = 108,
    SExchange = 109,
};

struct Message {
    std::uint32_t type = 0;
    std::string body;

    bool operator==(const Message&) const = default;
};

/// Gives the next bytes of a stream: fewer than asked for only at its end.
using Source = std::function<std::string(std::size_t count)>;

/// The source refers to `bytes`, and shortens it.
Source SourceOf(std::string_view& bytes);

std::string Int32(std::uint32_t value);
std::string Int64(std::uint64_t value);
std::string Varint(std::uint32_t value);
std::string Text(std::string_view text);

/// These raise `FormatError` when the source ends first.
std::uint32_t ReadInt32(const Source& source);
std::string ReadText(const Source& source);

std::string Md5Text(std::string_view bytes);

/// Must equal the client's settings.
struct CipherSettings {
    static constexpr std::size_t kNonceBytes = 12;

    std::string nonce = "739148265307"; ///< Of `kNonceBytes`.
    std::uint32_t initialCounter = 1;
};

/// One direction of a link.
class Framing {
public:
    explicit Framing(CipherSettings settings = {}) : settings_(std::move(settings)) {}

    /// Frames are secure from now on, with the counter at its start; plain for an empty key.
    void SetKey(std::string key);

    std::string Frame(const Message& message);
    /// Enciphers any bytes as if they were a frame.
    std::string Encipher(std::string bytes);
    /// None when the source ends between frames. Raises `FormatError` for a bad or unfinished one.
    std::optional<Message> Read(const Source& source);

private:
    std::string Xor(std::string bytes) const;

    CipherSettings settings_;
    std::string key_;
    std::uint32_t counter_ = 0; ///< Of the next frame's first block.
};

} // namespace Servers::Wire
