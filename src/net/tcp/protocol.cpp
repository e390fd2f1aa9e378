/*
 * Encodes a message as its type followed by whatever the subclass's `Marshal` writes, and names it
 * after its dynamic class.
 */
#include "net/tcp/protocol.h"

#include "base/text.h"
#include "base/type_name.h"

namespace Quarlow::Net::TCP {

ProtocolBuffer IProtocol::Encode() const {
    ProtocolBuffer message(1024, ProtocolBuffer::kCheapPrepend);
    message.WriteUInt32(ProtocolType());
    Marshal(message);
    return message;
}

std::string IProtocol::FullName() const {
    return Base::Replace(Base::ReadableName(typeid(*this)), "::", ".");
}

} // namespace Quarlow::Net::TCP
