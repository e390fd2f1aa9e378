/*
 * Loads the publisher SDK's settings from a JSON resource into one object that lives as long as
 * the process. `Init` loads, logs, parses and checks in that order, and each failure leaves
 * through `Refuse`. `Config` gives that same object, blank before the first `Init`, so a reference
 * held across another `Init` sees the new values.
 */
#include "app/channel/sdk/sv_sdk_data.h"

#include "app/channel/json_record.h"
#include "app/channel/sdk/oqen_debug.h"
#include "base/format.h"
#include "core/vocabulary.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow {
namespace {

SDKConfigJsonData config;

// Fills the shared object field by field, in this order. If "SDK_URL" is missing, the version,
// environment and two URLs before it are already new, while the rest keep their former values.
void ReadConfig(const JsonRecord& record) {
    // Hands the key back so that the check can wrap it in place, and raises an error that names
    // the key.
    const auto required = [&record](std::string_view key) {
        if (!record.Has(key)) {
            throw KeyNotFound(Format("{0:q} is missing", key));
        }
        return key;
    };
    config.version = record.TextForm(required("VERSION"));
    config.environment = record.Integer(required("Environment"));
    config.testUrl = record.TextForm(required("TestURL"));
    config.releaseUrl = record.TextForm(required("ReleaseURL"));
    config.sdkUrl = record.TextForm(required("SDK_URL"));
    config.facebookAppId = record.TextForm(required("FBAppID"));
    config.twitterKey = record.TextForm(required("TWKey"));
    config.aiHelpApiKey = record.TextForm(required("AiHelp_ApiKey"));
    config.aiHelpDomain = record.TextForm(required("AiHelp_Domain"));
    config.aiHelpAndroidAppId = record.TextForm(required("AiHelp_AndroidAppID"));
    config.aiHelpIosAppId = record.TextForm(required("AiHelp_IOSAppID"));
}

bool Refuse(std::string_view reason) {
    OqenDebug::Error(reason);
    return false;
}

} // namespace

bool SvSDKData::Init() {
    const AssetRef<Engine::TextAsset> asset = Engine::Resources::Load<Engine::TextAsset>("SDKConfigSettings");
    if (!asset) {
        return Refuse("Assets/OqenSDK/Resources/SDKConfigSettings.json is not exits");
    }
    const std::string text = asset->Text();
    if (text.empty()) {
        return Refuse("Assets/OqenSDK/Resources/SDKConfigSettings.json IsNullOrEmpty");
    }
    // Logged before parsing, so a text that fails to parse can still be looked up. The listed keys
    // are the secret ones; a new secret setting has to join them.
    Engine::EngineLog::Log("[OqenSDK]: Load SDKConfig: " +
                           JsonRecord::ForLog(text, {"TWKey", "AiHelp_ApiKey"}));
    try {
        ReadConfig(JsonRecord::Parse(text));
    } catch (const Error& error) {
        return Refuse(Format("SDKConfigSettings.json exception : {0}\n{1}", error.Message(), error));
    }
    // One empty URL of the two is enough to refuse, whichever environment is set. The values are
    // stored by then, so `Config` shows them even though the result is false.
    if (config.testUrl.empty() || config.releaseUrl.empty()) {
        return Refuse("SDKConfigSettings.json have not URL ConfInfo，please check");
    }
    return true;
}

const SDKConfigJsonData& SvSDKData::Config() {
    return config;
}

} // namespace Quarlow
