#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace Quarlow {

class RSAHelper {
public:
    using PublicKey = std::shared_ptr<evp_pkey_st>;

    /// Reads the base64 of a DER SubjectPublicKeyInfo. Null when that holds no RSA key of 1024 bits or
    /// more; raises `FormatError` for a text that is not base64.
    static PublicKey CreateRsaProviderFromPublicKey(std::string_view publicKeyString);

    /// Whether `sign`, in base64, is the key's RSASSA-PKCS1-v1_5 signature with SHA-1 of `data`. Raises
    /// `FormatError` for bad base64, and `NullReference` for a null key.
    static bool Verify(std::string_view data, std::string_view sign, const PublicKey& key);

    /// The 20 bytes of the digest.
    static std::string Sha1(std::string_view data);
};

} // namespace Quarlow
