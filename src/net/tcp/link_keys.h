#pragma once

#include "net/tcp/chacha20.h"

#include <string>

namespace Quarlow::Net::TCP {

/// The digest as 32 lower-case hexadecimal digits, which is also the length of a key.
std::string Md5Text(std::string_view bytes);

/// A cipher with the nonce and initial counter of the package's settings. Raises for a key or a setting that
/// does not fit.
ChaCha20Cipher MakeLinkCipher(std::string_view key);

} // namespace Quarlow::Net::TCP
