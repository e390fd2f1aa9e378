/*
 * Publishes the platform, deep link, analytics and package type classes to the scripts.
 * BindPlatform is the entry point and passes the registry to three private binders, which add
 * classes under their "Quarlow." names. Most methods are bound directly to a C++ function, while
 * the analytics calls are generated from the AnalyticsCall enumeration. The strings are what
 * scripts use: a C++ function can be renamed freely, but a changed string breaks the scripts that
 * call it.
 */
#include "app/channel/deep_link.h"
#include "app/channel/event_analytics.h"
#include "app/channel/event_point_manager.h"
#include "app/channel/platform_manager.h"
#include "app/channel/registration.h"
#include "app/channel/tester/package_type_manager.h"
#include "lua/registry.h"

#include <utility>

namespace Quarlow {
namespace {

using Scripting::Registry;
using StaticClass = Scripting::ClassBuilder<void>;

// Binds one analytics call under its enumerator's name. Call is a template argument so that the
// signature can be chosen at compile time and the lambdas can use it without a capture.
// UploadEvent_TA becomes a script function with one text parameter, Logout_TA one with none.
template <AnalyticsCall Call>
void BindAnalyticsCall(StaticClass& manager) {
    if constexpr (TakesParameter(Call)) {
        manager.Static(EnumName(Call),
                       [](const std::string& param) { PlatformManager::Analytics(Call, param); });
    } else {
        manager.Static(EnumName(Call), [] { PlatformManager::Analytics(Call); });
    }
}

// Expands to one BindAnalyticsCall for each index, cast to its enumerator. This relies on
// AnalyticsCall having no explicit values, so that its enumerators run from 0 without gaps: index
// 0 is Init_TA, index 3 is Logout_TA and index 18 is OverWritableEvent_TA.
template <std::size_t... Call>
void BindAnalyticsCalls(StaticClass& manager, std::index_sequence<Call...>) {
    (BindAnalyticsCall<static_cast<AnalyticsCall>(Call)>(manager), ...);
}

/// Constants whose names are their values.
template <const std::string_view*... Name>
void BindNames(StaticClass& owner) {
    (owner.StaticField<Name>(*Name), ...);
}

void BindPlatformManager(Registry& registry) {
    // A callback given to SetSdkCallback receives one of these as its first argument and the JSON
    // text as its second.
    registry.Enum<CBType>("Quarlow.CBType");

    // Scripts see the request and its answer under other names than the C++ fields: CallMethod
    // reads method and CallArgs reads args. The getters return copies, so a script's value does
    // not depend on the life of this object, and the stored callback is not exposed.
    registry.Class<SDKCallBack>("Quarlow.SDKCallBack")
        .Property("CallMethod", [](const SDKCallBack& call) { return call.method; })
        .Property("CallArgs", [](const SDKCallBack& call) { return call.args; })
        .Property("Result", [](const SDKCallBack& call) { return call.result; });

    // The builder is kept in a variable because the analytics calls are added to the same class
    // after this chain.
    StaticClass manager = registry.Class("Quarlow.PlatformManager");
    manager.Static<&PlatformManager::GetChannel>("GetChannel")
        .Static<&PlatformManager::GetChannelID>("GetChannelID")
        .Static<&PlatformManager::GetPlatform>("GetPlatform")
        .Static<&PlatformManager::Activate>("Activate")
        .Static<&PlatformManager::Login>("Login")
        .Static<&PlatformManager::Logout>("Logout")
        .Static<&PlatformManager::AccountCenter>("AccountCenter")
        .Static<&PlatformManager::SwitchAccount>("SwitchAccount")
        .Static<&PlatformManager::Quit>("Quit")
        .Static<&PlatformManager::ShowPrivacy>("ShowPrivacy")
        .Static<&PlatformManager::OpenUserCenter>("OpenUserCenter")
        .Static<&PlatformManager::ShowAgreement>("ShowAgreement")
        .Static<&PlatformManager::IsNeedOpenGameExitDialog>("IsNeedOpenGameExitDialog")
        .Static<&PlatformManager::ShowCustomerService>("ShowCustomerService")
        .Static<&PlatformManager::Report>("Report")
        .Static<&PlatformManager::Invoke>("Invoke")
        .Static<&PlatformManager::Invoke_v2>("Invoke_v2")
        .Static<&PlatformManager::GetData>("GetData")
        .Static<&PlatformManager::InMultiWindow>("InMultiWindow")
        .Static<&PlatformManager::SetLoginCallback>("SetLoginCallback")
        .Static<&PlatformManager::SetLoginFailCallback>("SetLoginFailCallback")
        .Static<&PlatformManager::SetLogoutCallback>("SetLogoutCallback")
        .Static<&PlatformManager::SetQuitCallback>("SetQuitCallback")
        .Static<&PlatformManager::SetSdkCallback>("SetSdkCallback");
    // The indices come from the enumeration's own entries, so a call added there needs no line
    // here.
    BindAnalyticsCalls(manager, std::make_index_sequence<EnumEntries<AnalyticsCall>().size()>());

    // The last two names can be called but do nothing: the first returns no value, and the second
    // leaves the text stored by SetInfo in place. The stored text is reached through SetInfo and
    // GetInfo.
    registry.Class<DeepLink>("Quarlow.DeepLink")
        .Static<&DeepLink::Init>("Init")
        .Static<&DeepLink::SetInfo>("SetInfo")
        .Static<&DeepLink::GetInfo>("GetInfo")
        .Static("GetDeepLinkJsonString", [] {})
        .Static("ClearDeeplinkJsonString", [] {});
}

void BindAnalytics(Registry& registry) {
    // "Enable" is bound to the variable's address, so scripts see its current value, such as the
    // false that SunvAgent::Init stores.
    registry.Class("Quarlow.EventAnalytics")
        .StaticField<&EventAnalytics::enable>("Enable")
        .Static<&EventAnalytics::Init>("Init")
        .Static<&EventAnalytics::IsInit>("IsInit")
        .Static<&EventAnalytics::UploadEvent_TA>("UploadEvent_TA");

    registry.Enum<EventPointPlatform>("Quarlow.EventPointPlatform");
    using Points = EventPointManager;
    StaticClass points = registry.Class("Quarlow.EventPointManager");
    points.Static<&Points::Init>("Init").Static<&Points::TriggerEvent>("TriggerEvent");
    // Each constant's text is both the field's name and its value, so editing the text also
    // renames the field for scripts. The addresses are passed because a std::string_view cannot
    // itself be a template argument.
    BindNames<&Points::kLaunch, &Points::kLuaInit, &Points::kGameFsmInit, &Points::kSdkLogin,
              &Points::kSdkLoginSuccess, &Points::kGameLogin, &Points::kGameLoginSuccess,
              &Points::kEnterWorld>(points);
}

// This is the one class here marked ThreadSafe, so a function added to it must bear calls from
// several threads at once.
void BindPackageType(Registry& registry) {
    registry.Class("Quarlow.PackageTypeManager")
        .ThreadSafe()
        .Static<&PackageTypeManager::IsTestPack>("IsTestPack")
        .Static<&PackageTypeManager::GetTestCfgString>("GetTestCfgString")
        .Static<&PackageTypeManager::GetTestPackServerListPath>("GetTestPackServerListPath")
        .Static<&PackageTypeManager::GetTestPackTAUrl>("GetTestPackTAUrl")
        .Static<&PackageTypeManager::GetTestPackTAAppId>("GetTestPackTAAppId")
        .Static<&PackageTypeManager::GetNoticeAddrPath>("GetNoticeAddrPath")
        .Static<&PackageTypeManager::GetPackUpdatePath>("GetPackUpdatePath")
        // A test pack shows no marker, but scripts still open and close it.
        .Static("OpenMarkTestPackDialog", [] {})
        .Static("CloseMarkTestPackDialog", [] {});
}

} // namespace

// A further binder in this file takes effect only when it is called from here.
void BindPlatform(Registry& registry) {
    BindPlatformManager(registry);
    BindAnalytics(registry);
    BindPackageType(registry);
}

} // namespace Quarlow
