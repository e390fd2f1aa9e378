#pragma once

#include "net/tcp/protocol.h"

namespace Quarlow::Net::TCP {

/// The registry of message types. Any thread. Nothing fails, and nothing is logged.
class Protocols {
public:
    /// Whether the client handles this type itself, rather than scripts.
    static bool IsSystemProtocol(std::uint32_t protocolType);
    /// Null unless the type is built in.
    static std::unique_ptr<IProtocol> CreateProtocol(std::uint32_t protocolType);

    /// The sizes are kept for scripts; no frame is checked against them. The largest `int` by default.
    static int GetProtocolMaxSize(std::uint32_t protocolType);
    /// Ignores a size that is not positive.
    static void SetProtocolMaxSize(std::uint32_t protocolType, int maxSize);
};

} // namespace Quarlow::Net::TCP
