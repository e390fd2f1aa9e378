/*
 * Reads the tester configuration, checks its signature and applies its address replacements. The
 * order of `updateStr` is kept from the JSON, because both the signed text and the result of
 * `Rewrite` depend on it.
 */
#include "app/channel/tester/tester_config.h"

#include "app/channel/json_record.h"
#include "app/channel/tester/rsa_helper.h"
#include "base/format.h"

namespace Quarlow {

TesterConfig TesterConfig::Parse(std::string_view json) {
    const JsonRecord record = JsonRecord::Parse(json);
    TesterConfig config{
        .notice = record.Text("notice"),
        .serverList = record.Text("serverList"),
        .timeStamp = record.Text("timeStamp"),
        .sha1Signature = record.Text("sha1Signature"),
        .analyticsAppId = record.Text("ta_appIdTestServer"),
        .analyticsUrl = record.Text("ta_urlTestServer"),
    };
    for (const JsonRecord& entry : record.Records("updateStr")) {
        config.updateStr.push_back({entry.Text("src"), entry.Text("des")});
    }
    return config;
}

bool TesterConfig::IsSignedBy(std::string_view publicKey) const {
    std::string signedText;
    for (const auto& [src, des] : updateStr) {
        signedText += src + des;
    }
    // The signature holds only for exactly this order, in which the analytics URL comes before the
    // app id, unlike in the struct. A new field that is to be covered must be added here and in
    // the signing tool alike.
    signedText += notice + serverList + timeStamp + analyticsUrl + analyticsAppId;
    // The signing tool signs the digest, not the text, so the verification hashes it a second time.
    return RSAHelper::Verify(RSAHelper::Sha1(signedText), sha1Signature,
                             RSAHelper::CreateRsaProviderFromPublicKey(publicKey));
}

std::string TesterConfig::Rewrite(std::string address) const {
    for (const auto& [src, des] : updateStr) {
        // An empty `src` would be found at every position without moving `from`, and the loop
        // would never end.
        if (src.empty()) {
            continue;
        }
        const auto refuseLonger = [&](const std::string& text) {
            if (text.size() > kLongestAddress) {
                throw Base::FormatError(
                    Base::Format("The replacements of cfgForTesterEncry.meta make an update "
                                 "address longer than the bound of {0} bytes, at {1:q}.",
                                 kLongestAddress, src));
            }
        };
        std::string rewritten;
        std::size_t from = 0;
        // The search goes on behind each match in the old address, so inserted text is not
        // searched again by the same entry: "a" to "aa" turns "aba" into "aabaa". The next entry
        // sees that result.
        for (std::size_t at = address.find(src); at != std::string::npos; at = address.find(src, from)) {
            refuseLonger(rewritten.append(address, from, at - from).append(des));
            from = at + src.size();
        }
        // `src` is not empty, so `from` is above 0 exactly when something matched. Without a match
        // the address stays as it is, and its length is not checked.
        if (from > 0) {
            refuseLonger(rewritten.append(address, from));
            address = std::move(rewritten);
        }
    }
    return address;
}

} // namespace Quarlow
