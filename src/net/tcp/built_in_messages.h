/*
 * Defines the messages that the client handles itself and turns them into bytes and back. Each
 * struct lists its members in `kFields`; `BuiltInMessage` walks that list and lets overload
 * resolution in `FieldCodec` choose the wire form of each field. Messages from the server that
 * need an action also override `Process`, which calls back into the `Client`.
 */
#pragma once

#include "net/tcp/protocol.h"

#include <tuple>

namespace Quarlow::Net::TCP {

namespace FieldCodec {

inline void Write(ProtocolBuffer& buffer, std::uint8_t value) {
    buffer.WriteByte(value);
}
inline void Write(ProtocolBuffer& buffer, std::int32_t value) {
    buffer.WriteInt32(value);
}
inline void Write(ProtocolBuffer& buffer, std::int64_t value) {
    buffer.WriteInt64(value);
}
inline void Write(ProtocolBuffer& buffer, const std::string& value) {
    buffer.WriteProtocolString(value);
}

inline void Read(ProtocolBuffer& buffer, std::uint8_t& value) {
    value = buffer.ReadByte();
}
// `Read` binds a non-const reference, so the field's type must match exactly. `Write` is looser: a
// 16-bit field would be promoted and written as 4 bytes, but could not be read.
inline void Read(ProtocolBuffer& buffer, std::int32_t& value) {
    value = buffer.ReadInt32();
}
inline void Read(ProtocolBuffer& buffer, std::int64_t& value) {
    value = buffer.ReadInt64();
}
inline void Read(ProtocolBuffer& buffer, std::string& value) {
    value = buffer.ReadProtocolString();
}

} // namespace FieldCodec

/// Implements `IProtocol` from `Message::kFields`, its data members in their order on the wire.
template <class Message, std::uint32_t Type, std::uint32_t Size = 256>
class BuiltInMessage : public IProtocol {
public:
    static constexpr std::uint32_t kProtocolType = Type;
    static constexpr std::uint32_t kMaxSize = Size;

    std::uint32_t ProtocolType() const override { return Type; }
    std::uint32_t MaxSize() const override { return Size; }

    void Marshal(ProtocolBuffer& buffer) const override {
        const auto& message = static_cast<const Message&>(*this);
        // The comma fold runs from left to right, so the order in the tuple is the order on the
        // wire. `kFields` is named only inside the bodies because `Message` is still incomplete
        // when this base is instantiated.
        std::apply([&](auto... fields) { (FieldCodec::Write(buffer, message.*fields), ...); },
                   Message::kFields);
    }

    void Unmarshal(ProtocolBuffer& buffer) override {
        auto& message = static_cast<Message&>(*this);
        // A string that is cut short raises midway, with the earlier fields already filled.
        std::apply([&](auto... fields) { (FieldCodec::Read(buffer, message.*fields), ...); },
                   Message::kFields);
    }

private:
    // With a private constructor open only to `Message`, no other class can derive from this
    // instantiation, which keeps the `static_cast`s above valid.
    friend Message;
    BuiltInMessage() = default;
};

/// A name that begins with C is the client's message, one with S the server's.
namespace Def::Protocol::Common {

struct Heart : BuiltInMessage<Heart, 100> {
    // Has no fields, so marshalling writes nothing.
    static constexpr std::tuple<> kFields{};
};

struct CLogin : BuiltInMessage<CLogin, 101, 10240> {
    std::string account;
    std::string token;
    std::string plat;
    std::string deviceId;
    std::string channelId;
    std::string imei;
    std::int32_t system = 0; ///< A `SystemType`.
    std::string model;
    std::string resolution;
    std::string systemVersion;
    std::string networkMode;
    std::string operatorField;
    std::string clientVersion;
    std::uint8_t isRelogin = 0;
    std::string oaid;
    std::string media;

    // A member that is missing here is neither written nor read, and a changed order changes the
    // wire format.
    static constexpr std::tuple kFields{
        &CLogin::account,       &CLogin::token,         &CLogin::plat,        &CLogin::deviceId,
        &CLogin::channelId,     &CLogin::imei,          &CLogin::system,      &CLogin::model,
        &CLogin::resolution,    &CLogin::systemVersion, &CLogin::networkMode, &CLogin::operatorField,
        &CLogin::clientVersion, &CLogin::isRelogin,     &CLogin::oaid,        &CLogin::media};
};

struct SLogin : BuiltInMessage<SLogin, 102> {
    std::int64_t userid = 0;
    std::string token; ///< For logging in again.
    // Keeps its 4 bytes in the layout; without it `serverId` would be read from the wrong place.
    std::int32_t reserved = 0;
    std::int32_t serverId = 0;

    static constexpr std::tuple kFields{&SLogin::userid, &SLogin::token, &SLogin::reserved,
                                        &SLogin::serverId};
    void Process(Client& client) const override;
};

struct COffline : BuiltInMessage<COffline, 105> {
    std::int32_t offtype = 0;

    static constexpr std::tuple kFields{&COffline::offtype};
};

struct SOffline : BuiltInMessage<SOffline, 106> {
    std::int32_t offtype = 0; ///< An `OfflineType`.
    std::string reason;

    static constexpr std::tuple kFields{&SOffline::offtype, &SOffline::reason};
    void Process(Client& client) const override;
};

struct SSalt : BuiltInMessage<SSalt, 107> {
    std::string salt;
    // Any other value switches both directions back to plain frames.
    std::int32_t open = 0; ///< 1 for secure frames from here on.

    static constexpr std::tuple kFields{&SSalt::salt, &SSalt::open};
    void Process(Client& client) const override;
};

struct CExchange : BuiltInMessage<CExchange, 108> {
    // The MD5 text of the link key that the client derived from the salt, not the key itself.
    std::string secretKeyInMD5;

    static constexpr std::tuple kFields{&CExchange::secretKeyInMD5};
};

struct SExchange : BuiltInMessage<SExchange, 109> {
    std::string secretKey;

    static constexpr std::tuple kFields{&SExchange::secretKey};
    void Process(Client& client) const override;
};

} // namespace Def::Protocol::Common

namespace Messages = Def::Protocol::Common;

} // namespace Quarlow::Net::TCP
