#pragma once

#include <string>

namespace Quarlow::Net::TCP {

/// The causes of a disconnect that the client finds by itself.
namespace OfflineCause {
inline constexpr int kInitType = -2;
inline constexpr int kTimeOutType = 100;
inline constexpr int kTimeOutSocketType = 101; ///< Scripts know the name; nothing records it.
inline constexpr int kExceptionType = 102;
inline constexpr int kServerDisconnectType = 103;
inline constexpr int kDataReadErrorType = 104;
inline constexpr int kProtocolTypeInvalidType = 105; ///< A wrong checksum.
} // namespace OfflineCause

/// Why a connection ended.
struct OfflineInfo {
    bool setTag = false; ///< Whether a cause has been recorded.
    /// An `OfflineCause`, the server's `OfflineType`, or the code of a `SocketError`.
    int offtype = OfflineCause::kInitType;
    std::string offReason;
};

} // namespace Quarlow::Net::TCP
