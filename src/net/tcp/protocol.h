#pragma once

#include "net/protocol_buffer.h"

namespace Quarlow::Net::TCP {

class Client;

/// A message that the client itself encodes, decodes and handles.
class IProtocol {
public:
    virtual ~IProtocol() = default;

    virtual std::uint32_t ProtocolType() const { return 0; }
    virtual std::uint32_t MaxSize() const { return 0; }
    /// These two deal with the fields only, not with the type.
    virtual void Marshal(ProtocolBuffer& buffer) const = 0;
    virtual void Unmarshal(ProtocolBuffer& buffer) = 0;
    /// Acts on a received message, on the socket thread.
    virtual void Process(Client&) const {}

    /// The type, then the fields.
    ProtocolBuffer Encode() const;
    /// The class's dotted name.
    std::string FullName() const;
};

} // namespace Quarlow::Net::TCP
