/*
 * Makes MD5 digests as text, and link ciphers from a key and the package's settings.
 */
#include "net/tcp/link_keys.h"

#include "base/errors.h"
#include "base/text.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_settings.h"

#include <openssl/evp.h>

namespace Quarlow::Net::TCP {

std::string Md5Text(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw Base::NotSupported("MD5 is not available.");
    }
    // OpenSSL reports the digest's real size, 16 bytes for MD5, and only those become digits, not
    // the whole array.
    return Base::ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

ChaCha20Cipher MakeLinkCipher(std::string_view key) {
    const Engine::PackageSettings& settings = Engine::Application::Settings();
    const std::int64_t counter = settings.Integer("net.initialCounter", 1);
    // Checked before the cast, which would otherwise wrap: 4294967296 would become 0.
    if (!std::in_range<std::uint32_t>(counter)) {
        throw Base::FormatError("The setting net.initialCounter is not an unsigned 32-bit number.");
    }
    return {key, settings.Text("net.nonce", "739148265307"), static_cast<std::uint32_t>(counter)};
}

} // namespace Quarlow::Net::TCP
