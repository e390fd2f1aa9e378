#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow {

/// The content of "cfgForTesterEncry.meta"; docs/content/platform.md describes the file.
struct TesterConfig {
    struct Replacement {
        std::string src;
        std::string des;
    };

    /// Raises `FormatError`.
    static TesterConfig Parse(std::string_view json);

    /// Whether the signature is that of the fields, under the base64 public key. Raises as `RSAHelper` does.
    bool IsSignedBy(std::string_view publicKey) const;
    /// Applies the replacements in order, each to the result of those before it. Raises `FormatError` when
    /// one makes the address longer than `kLongestAddress`, which doubling replacements soon would, before it
    /// has made more of it.
    std::string Rewrite(std::string address) const;

    /// Bytes: more than any server takes in a request line.
    static constexpr std::size_t kLongestAddress = 8192;

    std::vector<Replacement> updateStr;
    std::string notice;
    std::string serverList;
    std::string timeStamp; ///< The last second of its validity, since 1970 in UTC.
    std::string sha1Signature;
    std::string analyticsAppId;
    std::string analyticsUrl;
};

} // namespace Quarlow
