/*
 * Plays the server's part of the login handshake on one socket, then echoes messages. The login
 * request must come first; then the link is either keyed in an exchange with the client or left
 * plain, and the login answer ends the handshake. Each direction has its own framing and key, and
 * a frame is made with the key in force at that moment, so the order of frames and key changes is
 * part of the protocol.
 */
#include "servers/game/game_connection.h"

#include "base/format.h"

#include <random>

namespace Servers {
namespace {

using namespace Wire;

/// 32 characters.
std::string RandomText() {
    std::random_device random;
    // Four 32-bit numbers give 16 random bytes, and their MD5 in hex has the 32 characters that
    // `SetKey` demands.
    return Md5Text(Int32(random()) + Int32(random()) + Int32(random()) + Int32(random()));
}

} // namespace

Message GameConnection::Handshake() {
    const Message login = Expect(CLogin);
    std::string salt;
    if (options_.secure) {
        std::string_view fields = login.body;
        ExchangeKeys(ReadText(SourceOf(fields)));
    } else {
        // Kept back here, so that the salt and the login answer leave in one call of `Write`.
        salt = outgoing.Frame({SSalt, Text("") + Int32(0)});
    }
    Write(salt + outgoing.Frame({SLogin, Int64(1) + Text(RandomText()) + Int32(0) + Int32(1)}));
    return login;
}

void GameConnection::ExchangeKeys(const std::string& account) {
    const std::string salt = RandomText();
    const std::string firstKey = Md5Text(salt + account);
    const std::string serverKey = RandomText();
    const std::string saltFrame = outgoing.Frame({SSalt, Text(salt) + Int32(1)});
    // The salt frame above is still plain, while the server's key travels under the first key.
    // Both frames are made before anything is sent, so `outgoing` is already on the final key
    // while the client's proof is awaited.
    outgoing.SetKey(firstKey);
    const std::string keyFrame = outgoing.Frame({SExchange, Text(serverKey)});
    outgoing.SetKey(serverKey);

    Write(options_.eager ? saltFrame + keyFrame : saltFrame);
    // The client's proof comes under the first key, so `incoming` changes to the server's key only
    // after reading it.
    incoming.SetKey(firstKey);
    if (Expect(CExchange).body != Text(Md5Text(firstKey))) {
        throw Base::FormatError("The client's proof of the first key is wrong.");
    }
    incoming.SetKey(serverKey);
    if (!options_.eager) {
        Write(keyFrame);
    }
}

void GameConnection::Echo() {
    for (auto message = Receive(); message && message->type != COffline; message = Receive()) {
        Send(*message);
    }
}

std::optional<Message> GameConnection::Receive() {
    return incoming.Read([this](std::size_t count) { return socket.Read(count); });
}

Message GameConnection::Expect(std::uint32_t type) {
    const std::optional<Message> message = Receive();
    if (!message || message->type != type) {
        throw Base::FormatError(Base::Format("The client did not send message {0}.", type));
    }
    return *message;
}

void GameConnection::Write(std::string_view bytes) const {
    const std::size_t step = options_.byteByByte ? 1 : bytes.size();
    for (; !bytes.empty(); bytes.remove_prefix(step)) {
        socket.Write(bytes.substr(0, step));
    }
}

} // namespace Servers
