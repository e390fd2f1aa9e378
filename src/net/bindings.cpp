/*
 * Gives the Lua scripts their view of the network code: buffers, messages, clients and the calls
 * that open connections. BindNet is the entry point and runs the three helpers in turn on one
 * registry. The static buffer functions go through Attempt, which turns buffer errors into a false
 * result, while the methods bound straight from the classes do not. The quoted names are what
 * scripts use, so renaming a C++ member leaves scripts working as long as its string stays.
 */
#include "lua/registry.h"
#include "net/net_manager.h"
#include "net/registration.h"
#include "net/tcp/protocols.h"
#include "net/tcp/wire_constants.h"

namespace Quarlow::Net {
namespace {

using namespace TCP;
using Scripting::Registry;

/// The codec functions report a missing buffer and the buffer's own errors as false.
template <class Operation>
bool Attempt(ProtocolBuffer* buffer, Operation operation) {
    // A null buffer skips the operation and gives false. Otherwise the result is true unless the
    // operation throws.
    try {
        if (buffer) {
            operation(*buffer);
        }
        return buffer != nullptr;
    } catch (const Common::ByteBufferException&) {
        // Only buffer errors end here. An exception of an unrelated type passes through to whoever
        // called the bound function.
        return false;
    }
}

// The type of the out-parameter comes from what the read method returns, so one template serves
// bytes, integers, floats and strings. The assignment follows the read: when the read throws, the
// value keeps what it held before, and a script must look at the result before it uses the value.
template <auto Read>
bool TryRead(ProtocolBuffer* buffer, std::invoke_result_t<decltype(Read), ProtocolBuffer&>& value) {
    return Attempt(buffer, [&](ProtocolBuffer& source) { value = std::invoke(Read, source); });
}

// Value has to be spelled out at each binding, because taking the function's address gives the
// compiler no argument to deduce it from. It also fixes the width that a script's number is passed
// in, for example std::uint8_t for WriteByte.
template <auto Write, class Value>
bool TryWrite(ProtocolBuffer* buffer, Value value) {
    return Attempt(buffer, [&](ProtocolBuffer& target) { std::invoke(Write, target, value); });
}

// Scripts pass only the size here; the second argument is fixed to kCheapPrepend. The bound method
// of the same name takes both from the script. On failure the shared pointer is left as it was.
bool TryReadBuffer(ProtocolBuffer* buffer, int size, std::shared_ptr<ProtocolBuffer>& value) {
    return Attempt(buffer, [&](ProtocolBuffer& source) {
        value = source.ReadProtocolBuffer(size, ProtocolBuffer::kCheapPrepend);
    });
}

// The two missing buffers are treated differently. A missing target gives false, and is noticed
// first, since Attempt then never runs the operation. With a target present, a missing value
// raises NullReference, so that a script's mistake is not taken for a full or broken buffer.
bool TryWriteBuffer(ProtocolBuffer* buffer, const ProtocolBuffer* value) {
    return Attempt(buffer, [&](ProtocolBuffer& target) {
        if (!value) {
            throw NullReference("The buffer to be written is missing.");
        }
        target.WriteProtocolBuffer(*value);
    });
}

// Binds the buffer twice over: as a class with methods, whose exceptions are not caught on this
// side, and as a set of static functions that take the buffer as first argument and report success
// as a bool.
void BindCodec(Registry& registry) {
    using Buffer = ProtocolBuffer;

    registry.Class<Buffer>("Quarlow.Net.ProtocolBuffer")
        .HeldBytes<&Buffer::Capacity>()
        .ThreadSafe()
        .Static<&Buffer::Create>("Create")
        .Method<&Buffer::WriteProtocolString>("WriteProtocolString")
        .Method<&Buffer::ReadProtocolString>("ReadProtocolString")
        .Method<&Buffer::WriteProtocolBuffer>("WriteProtocolBuffer")
        .Method<&Buffer::ReadProtocolBuffer>("ReadProtocolBuffer");

    // No C++ type is named, as this class only groups functions. The script names follow the
    // methods except for WriteFloat, which is "WriteProtocolFloat" although its counterpart is
    // plain "ReadFloat". Each entry must pair the method with its own value type, or numbers would
    // be converted on the way to the buffer.
    registry.Class("Quarlow.Net.ProtocolBufferStaticFunctions")
        .ThreadSafe()
        .Static<&TryRead<&Buffer::ReadByte>>("ReadByte")
        .Static<&TryRead<&Buffer::ReadInt16>>("ReadInt16")
        .Static<&TryRead<&Buffer::ReadUInt16>>("ReadUInt16")
        .Static<&TryRead<&Buffer::ReadInt32>>("ReadInt32")
        .Static<&TryRead<&Buffer::ReadUInt32>>("ReadUInt32")
        .Static<&TryRead<&Buffer::ReadInt64>>("ReadInt64")
        .Static<&TryRead<&Buffer::ReadUInt64>>("ReadUInt64")
        .Static<&TryRead<&Buffer::ReadCompactInt32>>("ReadCompactInt32")
        .Static<&TryRead<&Buffer::ReadCompactUInt32>>("ReadCompactUInt32")
        .Static<&TryRead<&Buffer::ReadFloat>>("ReadFloat")
        .Static<&TryRead<&Buffer::ReadProtocolString>>("ReadProtocolString")
        .Static<&TryReadBuffer>("ReadProtocolBuffer")
        .Static<&TryWrite<&Buffer::WriteByte, std::uint8_t>>("WriteByte")
        .Static<&TryWrite<&Buffer::WriteInt16, std::int16_t>>("WriteInt16")
        .Static<&TryWrite<&Buffer::WriteUInt16, std::uint16_t>>("WriteUInt16")
        .Static<&TryWrite<&Buffer::WriteInt32, std::int32_t>>("WriteInt32")
        .Static<&TryWrite<&Buffer::WriteUInt32, std::uint32_t>>("WriteUInt32")
        .Static<&TryWrite<&Buffer::WriteInt64, std::int64_t>>("WriteInt64")
        .Static<&TryWrite<&Buffer::WriteUInt64, std::uint64_t>>("WriteUInt64")
        .Static<&TryWrite<&Buffer::WriteCompactInt32, std::int32_t>>("WriteCompactInt32")
        .Static<&TryWrite<&Buffer::WriteCompactUInt32, std::uint32_t>>("WriteCompactUInt32")
        .Static<&TryWrite<&Buffer::PrependInt32, std::int32_t>>("PrependInt32")
        .Static<&TryWrite<&Buffer::PrependUInt32, std::uint32_t>>("PrependUInt32")
        .Static<&TryWrite<&Buffer::PrependCompactInt32, std::int32_t>>("PrependCompactInt32")
        .Static<&TryWrite<&Buffer::PrependCompactUInt32, std::uint32_t>>("PrependCompactUInt32")
        .Static<&TryWrite<&Buffer::WriteFloat, float>>("WriteProtocolFloat")
        .Static<&TryWrite<&Buffer::WriteProtocolString, std::string_view>>("WriteProtocolString")
        .Static<&TryWriteBuffer>("WriteProtocolBuffer");
}

// Makes a temporary message just to ask for its name, so the script name cannot drift from
// FullName, and each message type needs a default constructor. Returns the builder, so that the
// caller can chain the fields. IProtocol is given as the base, which is why its members are not
// bound again for each message.
template <class Message>
Scripting::ClassBuilder<Message> BindMessage(Registry& registry) {
    return registry.Class<Message, IProtocol>(Message().FullName()).template Constructor<>();
}

// A new message needs a line here before scripts can create it by name, and a Field entry for each
// member they are to reach.
void BindMessages(Registry& registry) {
    using namespace Messages;

    // The base gets no constructor: scripts create the concrete messages and use them through
    // these members.
    registry.Class<IProtocol>("Quarlow.Net.TCP.IProtocol")
        .Property<&IProtocol::ProtocolType>("ProtocolType")
        .Property<&IProtocol::MaxSize>("MaxSize")
        .Method<&IProtocol::Marshal>("Marshal")
        .Method<&IProtocol::Unmarshal>("Unmarshal");

    // Has no fields bound; scripts can create it and use what IProtocol offers.
    BindMessage<Heart>(registry);
    BindMessage<CLogin>(registry)
        .Field<&CLogin::account>("account")
        .Field<&CLogin::token>("token")
        .Field<&CLogin::plat>("plat")
        .Field<&CLogin::deviceId>("deviceId")
        .Field<&CLogin::channelId>("channelId")
        .Field<&CLogin::imei>("imei")
        .Field<&CLogin::system>("system")
        .Field<&CLogin::model>("model")
        .Field<&CLogin::resolution>("resolution")
        .Field<&CLogin::systemVersion>("systemVersion")
        .Field<&CLogin::networkMode>("networkMode")
        .Field<&CLogin::operatorField>("operatorField")
        .Field<&CLogin::clientVersion>("clientVersion")
        .Field<&CLogin::isRelogin>("isRelogin")
        .Field<&CLogin::oaid>("oaid")
        .Field<&CLogin::media>("media");
    BindMessage<SLogin>(registry)
        .Field<&SLogin::userid>("userid")
        .Field<&SLogin::token>("token")
        .Field<&SLogin::reserved>("reserved")
        .Field<&SLogin::serverId>("serverId");
    BindMessage<COffline>(registry).Field<&COffline::offtype>("offtype");
    BindMessage<SOffline>(registry).Field<&SOffline::offtype>("offtype").Field<&SOffline::reason>("reason");
    BindMessage<SSalt>(registry).Field<&SSalt::salt>("salt").Field<&SSalt::open>("open");
    BindMessage<CExchange>(registry).Field<&CExchange::secretKeyInMD5>("secretKeyInMD5");
    BindMessage<SExchange>(registry).Field<&SExchange::secretKey>("secretKey");

    // Marked ThreadSafe like the two buffer classes above; the messages, the clients and
    // NetManager are not.
    registry.Class("Quarlow.Net.TCP.Protocols")
        .ThreadSafe()
        .Static<&Protocols::IsSystemProtocol>("IsSystemProtocol")
        .Static<&Protocols::GetProtocolMaxSize>("GetProtocolMaxSize")
        .Static<&Protocols::SetProtocolMaxSize>("SetProtocolMaxSize");

    registry.Enum<Bean::Protocol::Common::OfflineType>("Quarlow.Net.TCP.Bean.Protocol.Common.OfflineType");
    registry.Enum<Bean::Protocol::Common::SystemType>("Quarlow.Net.TCP.Bean.Protocol.Common.SystemType");
    registry.Enum<Bean::Protocol::Common::DeviceInfo>("Quarlow.Net.TCP.Bean.Protocol.Common.DeviceInfo");
}

// The offline causes are constants of OfflineCause in C++ but are bound on Client, so scripts read
// them as Client.initType and so on. Neither client class gets a constructor here, whereas
// OfflineInfo does and its fields are open to scripts.
void BindClients(Registry& registry) {
    registry
        .Class<Client>("Quarlow.Net.TCP.Client")
        // Scripts call these two by this spelling.
        .StaticField<&Client::kDefaultCHeartTime>("DefauleCHeartTime")
        .StaticField<&Client::kDefaultSHeartTime>("DefauleSHeartTime")
        .StaticField<&OfflineCause::kInitType>("initType")
        .StaticField<&OfflineCause::kTimeOutType>("timeOutType")
        .StaticField<&OfflineCause::kTimeOutSocketType>("timeOutSocketType")
        .StaticField<&OfflineCause::kExceptionType>("exceptionType")
        .StaticField<&OfflineCause::kServerDisconnectType>("serverDisconnectType")
        .StaticField<&OfflineCause::kDataReadErrorType>("dataReadErrorType")
        .StaticField<&OfflineCause::kProtocolTypeInvalidType>("protocolTypeInvalidType")
        .Method<&Client::ConnectToServer>("ConnectToServer")
        .Method<&Client::SendLuaProtocol>("SendLuaProtocol")
        .Method<&Client::SendSystemProtocol>("SendSystemProtocol")
        .Method<&Client::Pop>("Pop")
        .Method<&Client::Close>("Close")
        .Method<&Client::StartHeart>("StartHeart")
        .Method<&Client::SetCHeartTime>("SetCHeartTime")
        .Method<&Client::SetSHeartTime>("SetSHeartTime")
        .Method<&Client::GetClientConnected>("GetClientConnected")
        .Method<&Client::GetUsername>("GetUsername")
        .Method<&Client::GetHostName>("GetHostName")
        .Method<&Client::GetPort>("GetPort")
        .Method<&Client::GetOffType>("GetOffType")
        .Method<&Client::GetOfflineReason>("GetOfflineReason")
        .Method<&Client::IsServerClosed>("IsServerClosed")
        .Method<&Client::IsClientClosed>("IsClientClosed")
        .Method<&Client::GetOfflineInfo>("GetOfflineInfo");

    registry.Class<OfflineInfo>("Quarlow.Net.TCP.OfflineInfo")
        .Constructor<>()
        .Field<&OfflineInfo::setTag>("setTag")
        .Field<&OfflineInfo::offtype>("offtype")
        .Field<&OfflineInfo::offReason>("offReason");

    registry.Class<ProtocolDebugClient>("Quarlow.Net.TCP.ProtocolDebugClient")
        .Method<&ProtocolDebugClient::SendDebugProto>("SendDebugProto")
        .Method<&ProtocolDebugClient::Pop>("Pop")
        .Method<&ProtocolDebugClient::IsProtoDebugServerClosed>("IsProtoDebugServerClosed")
        .Method<&ProtocolDebugClient::Close>("Close");
}

} // namespace

// The one function here with external linkage. Anything bound in a new helper reaches scripts only
// once that helper is called from this body.
void BindNet(Registry& registry) {
    BindCodec(registry);
    BindMessages(registry);
    BindClients(registry);
    registry.Class("Quarlow.NetManager")
        .Static<&NetManager::ConnectToServer>("ConnectToServer")
        .Static<&NetManager::ConnectToDbgServer>("ConnectToDbgServer")
        .Static<&NetManager::HttpPostRequestAsync>("HttpPostRequestAsync")
        .Static<&NetManager::HttpGetRequestAsync>("HttpGetRequestAsync");
}

} // namespace Quarlow::Net
