/*
 * Keeps the latest deep link text in a file-wide variable, apart from the component, and hands it
 * to scripts through static methods. The component serves as a named object whose "SetInfo"
 * message leads to the static method.
 */
#include "app/channel/deep_link.h"

#include "app/channel/named_component.h"
#include "core/log/log.h"
#include "engine/scene/declaration.h"

namespace Quarlow {
namespace {

constexpr std::string_view kLogTag = "DeepLink";

std::optional<std::string> deepLinkData;

} // namespace

Description<DeepLink> DeepLink::Describe() {
    return Engine::Declare<DeepLink, Component>("Quarlow.DeepLink")
        .Message("SetInfo", [](DeepLink&, const std::string& data) { SetInfo(data); });
}

void DeepLink::Init() {
    // The object must outlive scene changes to go on receiving the message.
    FindOrCreateNamed<DeepLink>("DeepLinkObject").Owner().KeepAcrossScenes();
}

void DeepLink::SetInfo(std::optional<std::string> data) {
    Log::LogInfoFormat(kLogTag, "set data: {0}", data);
    // Each call replaces the earlier text, and nullopt clears it.
    deepLinkData = std::move(data);
}

// The reference is to the variable itself, so a later SetInfo changes what the caller sees.
const std::optional<std::string>& DeepLink::GetInfo() {
    Log::LogInfoFormat(kLogTag, "get data: {0}", deepLinkData);
    return deepLinkData;
}

} // namespace Quarlow
