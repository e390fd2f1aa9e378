#pragma once

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// A time stamp that no test outlives.
inline constexpr const char* kFarFuture = "32503680000";

/// A public key as the package's settings hold it: its DER form in base64.
std::string PublicKeyText(const EVP_PKEY* key);

/// A key of its own, and tester configurations that it signs as the signing tool does.
class TesterSigner {
public:
    enum class Hashing { Once, Twice };
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    std::string PublicKey() const { return PublicKeyText(key_.get()); }

    /// With `Hashing::Twice` the digest of the fields is signed, as the tool signs them; `Once` signs the
    /// fields themselves.
    std::string SignedFile(const std::string& timeStamp = kFarFuture, Hashing hashing = Hashing::Twice,
                           const Replacements& replacements = {
                               {"live", "qa"}, {"", "skipped"}, {"qa.example", "localhost"}}) const;

private:
    std::string Sign(const std::string& message) const;

    std::shared_ptr<EVP_PKEY> key_{EVP_RSA_gen(2048), EVP_PKEY_free};
};

} // namespace Testing
