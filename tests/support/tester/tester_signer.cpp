/*
 * Builds signed tester configurations as JSON text, with a key pair held by the signer.
 * `SignedFile` joins the fields into one message, `Sign` makes an RSA signature of it over SHA-1,
 * and `Base64` turns both the signature and the public key into text. Whoever verifies the file
 * must join the same fields in the same order.
 */
#include "support/tester/tester_signer.h"

#include "app/channel/tester/rsa_helper.h"
#include "base/format.h"

#include <gtest/gtest.h>
#include <openssl/x509.h>

namespace Testing {
namespace {

using Bytes = std::vector<unsigned char>;

std::string Base64(const Bytes& bytes) {
    Bytes text(bytes.size() * 2);
    // The encoder ends its output with a NUL that the returned size leaves out, so the text is cut
    // there.
    const int size = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + size};
}

} // namespace

std::string PublicKeyText(const EVP_PKEY* key) {
    // A null output only measures. The second call moves `cursor` past what it wrote, so `der`
    // keeps the start.
    Bytes der(i2d_PUBKEY(key, nullptr));
    unsigned char* cursor = der.data();
    i2d_PUBKEY(key, &cursor);
    return Base64(der);
}

std::string TesterSigner::SignedFile(const std::string& timeStamp, Hashing hashing,
                                     const Replacements& replacements) const {
    std::string text;
    std::string entries;
    for (const auto& [src, des] : replacements) {
        // The default replacements give "liveqa", "skipped" and "qa.examplelocalhost", joined
        // without separators.
        text += src + des;
        entries +=
            Base::Format(R"({0}{{"src": "{1}", "des": "{2}"}})", entries.empty() ? "" : ", ", src, des);
    }
    // Here the url precedes the id, although the JSON lists the id first.
    text += "news"
            "servers" +
            timeStamp +
            "url"
            "id";
    return R"({"updateStr": [)" + entries + R"(],
               "notice": "news", "serverList": "servers", "ta_appIdTestServer": "id", "ta_urlTestServer": "url",
               "timeStamp": ")" +
           timeStamp + R"(", "sha1Signature": ")" +
           Sign(hashing == Hashing::Twice ? Quarlow::RSAHelper::Sha1(text) : text) + "\"}";
}

std::string TesterSigner::Sign(const std::string& message) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(EVP_PKEY_get_size(key_.get()));
    std::size_t size = signature.size();
    EXPECT_EQ(EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key_.get()), 1);
    EXPECT_EQ(EVP_DigestSign(context.get(), signature.data(), &size,
                             Bytes(message.begin(), message.end()).data(), message.size()),
              1);
    return Base64(signature);
}

} // namespace Testing
