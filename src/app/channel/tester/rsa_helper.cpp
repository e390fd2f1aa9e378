/*
 * Checks RSA signatures with OpenSSL for the tester configuration. Keys and signatures both arrive
 * as base64 and pass through `DecodeBase64`, which raises on bad text. A key that decodes but
 * cannot be used becomes null, which `Verify` then refuses with an error of its own.
 */
#include "app/channel/tester/rsa_helper.h"

#include "base/text.h"
#include "core/vocabulary.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <vector>

namespace Quarlow {
namespace {

constexpr int kLeastKeyBits = 1024;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Blanks and line breaks are skipped.
std::vector<unsigned char> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kBlanks.find(c) != std::string_view::npos; });
    const std::string_view unpadded = TrimEnd(digits, "=");
    // `EVP_DecodeBlock` counts padding as zero bytes, so they are cut off afterwards: "QUI="
    // decodes to 3 bytes, 1 is padding, and the 2 bytes of "AB" remain.
    const std::size_t padding = digits.size() - unpadded.size();

    std::vector<unsigned char> bytes(digits.size());
    const int size = EVP_DecodeBlock(bytes.data(), BytesOf(digits), static_cast<int>(digits.size()));
    // Besides the decoder's own refusal, this rejects more than two "=" and any "=" before the
    // end, which the decoder would take for data.
    if (size < 0 || std::cmp_less(size, padding) || padding > 2 || Contains(unpadded, "=")) {
        throw FormatError("the text is not base64");
    }
    bytes.resize(size - padding);
    return bytes;
}

} // namespace

RSAHelper::PublicKey RSAHelper::CreateRsaProviderFromPublicKey(std::string_view publicKeyString) {
    const std::vector<unsigned char> der = DecodeBase64(publicKeyString);
    const unsigned char* cursor = der.data();
    // `d2i_PUBKEY` moves the pointer it is given, hence the separate `cursor`. The deleter frees
    // the key with its last owner.
    const PublicKey key(der.empty() ? nullptr : d2i_PUBKEY(nullptr, &cursor, std::ssize(der)), EVP_PKEY_free);
    // OpenSSL keeps its errors in a queue for each thread; left there, they could be taken for
    // those of a later call.
    ERR_clear_error();
    const bool usable =
        key && EVP_PKEY_is_a(key.get(), "RSA") && EVP_PKEY_get_bits(key.get()) >= kLeastKeyBits;
    return usable ? key : nullptr;
}

bool RSAHelper::Verify(std::string_view data, std::string_view sign, const PublicKey& key) {
    // Decoded before the key is looked at, so bad base64 raises `FormatError` even when the key is
    // null.
    const std::vector<unsigned char> signature = DecodeBase64(sign);
    if (!key) {
        throw NullReference("there is no usable verification key");
    }
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool verified =
        context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), BytesOf(data), data.size()) == 1;
    ERR_clear_error();
    return verified;
}

std::string RSAHelper::Sha1(std::string_view data) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(BytesOf(data), data.size(), digest);
    // Raw bytes, not hex; built from a range, so a zero byte does not end the string.
    return {std::begin(digest), std::end(digest)};
}

} // namespace Quarlow
