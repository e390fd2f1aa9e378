/*
 * Chooses the agent for the package's channel and stands between it and the scripts. Init reads
 * the channel's name, makes the agent and starts it; calls then go out through Agent(), and
 * results come back through the On... functions, which run the delegates that the scripts have
 * set. Answers from other threads wait in a queue until OnUpdate runs them. The init callback has
 * to be set before Init, because the agent reports its start inside that call and only the first
 * report counts.
 */
#include "app/channel/platform_manager.h"

#include "android/java/activity.h"
#include "app/channel/agents/none_agent.h"
#include "app/channel/agents/sunv_agent.h"
#include "app/channel/event_analytics.h"
#include "app/channel/platform_call_back.h"
#include "base/format.h"
#include "base/immortal.h"
#include "base/text.h"
#include "core/helpers/locked_queue.h"
#include "core/log/log.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/content/text_asset.h"

#include <tuple>
#include <utility>

namespace Quarlow {
namespace {

using JsonDelegate = PlatformManager::JsonDelegate;

// The state behind all the static functions. RunOnScriptThread, which any thread may call, touches
// callbackList alone; the other members belong to the main thread.
struct State {
    std::string channel;
    std::string platform;
    std::unique_ptr<IAgent> agent;
    PlatformManager::InitDelegate onInitDelegate;
    bool initReported = false; ///< The start follows the first report only.
    JsonDelegate onLoginCallBack;
    JsonDelegate onLoginFailCallBack;
    JsonDelegate onLogoutCallBack;
    JsonDelegate onQuitCallBack;
    LockedQueue<SDKCallBack> callbackList;
};

State& Shared() {
    return Immortal<State>();
}

/// Takes a copy, since a delegate may replace itself while it runs.
template <class Delegate, class... Arguments>
void RunIfSet(Delegate delegate, const Arguments&... arguments) {
    if (delegate) {
        delegate(arguments...);
    }
}

/// The channel's text, and the file that holds it.
std::pair<std::string, std::string> ReadChannelText() {
    const AssetRef<Engine::TextAsset> asset =
        Engine::Resources::Require<Engine::TextAsset>("thornwake_platform");
    // The pair owns its strings, so they outlast the asset. The path has to be asked for before
    // the asset is unloaded.
    std::pair<std::string, std::string> channel(asset->Text(), Engine::Resources::PathOf(asset));
    Engine::Resources::Unload(asset);
    return channel;
}

/// Cuts "sunv_<type>" down to the channel, and gives the type. `file` names the channel's file in the error.
std::string SplitOffChannelType(std::string& channel, std::string_view file) {
    // Other channels keep their text whole and get an empty type.
    if (!channel.starts_with(SunvAgent::kChannel)) {
        return {};
    }
    // "sunv_abc" gives the channel "sunv" and the type "abc"; a further piece, as in "sunv_abc_2",
    // is ignored. Plain "sunv" has one piece and raises. "sunvx_abc" also gets this far, but
    // leaves the channel "sunvx", which MakeAgent refuses.
    const std::vector<std::string> pieces = Split(channel, '_');
    if (pieces.size() < 2) {
        throw IndexOutOfRange(
            Format("{0:q} names the channel {1}, which has no type after a \"_\"", file, Quote(channel)));
    }
    std::string channelType = pieces[1];
    channel = pieces.front();
    return channelType;
}

/// `file` names the channel's file in the error.
std::unique_ptr<IAgent> MakeAgent(std::string_view channel, std::string channelType, std::string_view file) {
    if (channel == NoneAgent::kChannel) {
        return std::make_unique<NoneAgent>();
    }
    if (channel == SunvAgent::kChannel) {
        return std::make_unique<SunvAgent>(std::move(channelType));
    }
    throw InvalidOperation(
        Format("null agent in PlatformManager.Init: {0:q} names the channel {1}", file, Quote(channel)));
}

// Null for another kind of agent and also when there is no agent yet. The publisher's own calls
// therefore do nothing before Init, where calls through Agent() raise.
SunvAgent* PublisherAgent() {
    return dynamic_cast<SunvAgent*>(Shared().agent.get());
}

} // namespace

void PlatformManager::Init() {
    State& state = Shared();
    std::string file;
    std::tie(state.channel, file) = ReadChannelText();
    std::string channelType = SplitOffChannelType(state.channel, file);
    // The receiver is made before the agent starts, so that an answer to the agent's Init finds
    // it. On the publisher's channel it is not made here.
    if (state.channel != SunvAgent::kChannel) {
        PlatformCallBack::Init();
    }
    // Set before Start, since the init callback runs in there and may already ask for the channel
    // or the platform.
    state.platform = "Android";
    Start(MakeAgent(state.channel, std::move(channelType), file));
}

// The agent is stored before its Init runs, because the init callback may call Login or anything
// else that goes through Agent().
void PlatformManager::Start(std::unique_ptr<IAgent> agent) {
    Shared().agent = std::move(agent);
    Agent().Init();
}

void PlatformManager::OnUpdate() {
    LockedQueue<SDKCallBack>& queue = Shared().callbackList;
    // The count is taken once, so a callback that queues another result cannot keep the loop
    // going: with three queued and a fourth added by the first, three run now and the fourth at
    // the next update. Each result leaves the queue before it runs, so one that raises is not run
    // again. Pop has a value each time because nothing else takes from the queue, which means that
    // a callback must not call OnUpdate itself.
    for (std::size_t left = queue.Size(); left > 0; --left) {
        queue.Pop().value().Invoke();
    }
}

void PlatformManager::RunOnScriptThread(SDKCallBack result) {
    Shared().callbackList.Push(std::move(result));
}

void PlatformManager::SetInitCallback(InitDelegate callback) {
    Shared().onInitDelegate = std::move(callback);
}

void PlatformManager::SetLoginCallback(JsonDelegate callback) {
    Shared().onLoginCallBack = std::move(callback);
}

void PlatformManager::SetLoginFailCallback(JsonDelegate callback) {
    Shared().onLoginFailCallBack = std::move(callback);
}

void PlatformManager::SetLogoutCallback(JsonDelegate callback) {
    Shared().onLogoutCallBack = std::move(callback);
}

void PlatformManager::SetQuitCallback(JsonDelegate callback) {
    Shared().onQuitCallBack = std::move(callback);
}

void PlatformManager::OnInitCallBack() {
    Log::LogInfo(kLogTag, "OnInitCallBack");
    // The flag is set before the delegate runs, so a report made from inside the delegate, or one
    // after it raised, counts as a repeat. The first report is used up even when no delegate is
    // set.
    if (std::exchange(Shared().initReported, true)) {
        Log::LogWarning(kLogTag, "OnInitCallBack again: the platform has started already");
        return;
    }
    RunIfSet(Shared().onInitDelegate);
}

void PlatformManager::OnLoginCallBack(const std::string& json) {
    RunIfSet(Shared().onLoginCallBack, json);
}

void PlatformManager::OnLoginFailCallBack(const std::string& json) {
    const State& state = Shared();
    // With neither callback set, the failure is dropped.
    RunIfSet(state.onLoginFailCallBack ? state.onLoginFailCallBack : state.onLoginCallBack, json);
}

void PlatformManager::OnLogoutCallBack(const std::string& json) {
    RunIfSet(Shared().onLogoutCallBack, json);
}

void PlatformManager::OnQuitCallBack(const std::string& json) {
    Log::LogInfo(kLogTag, "OnQuitCallBack jsonStr " + json);
    RunIfSet(Shared().onQuitCallBack, json);
}

const std::string& PlatformManager::GetChannel() {
    return Shared().channel;
}

const std::string& PlatformManager::GetPlatform() {
    return Shared().platform;
}

bool PlatformManager::InMultiWindow() {
    const bool inMultiWindow = Android::CurrentActivity().Call("isInMultiWindowMode").AsBool();
    Log::LogInfoFormat(kLogTag, "Android InMultiWindow: {0}", inMultiWindow);
    Log::LogInfoFormat(kLogTag, "InMultiWindow: {0}", inMultiWindow);
    return inMultiWindow;
}

void PlatformManager::Login(const std::string& json) {
    Log::LogInfo(kLogTag, "Login jsonStr " + json);
    Agent().Login(json);
    // Reached only when the agent's Login has returned without raising. The step tells that the
    // login was asked for, not that it succeeded.
    EventAnalytics::ReportStep("SDKLogin");
}

void PlatformManager::Invoke_v2(const std::string& method, const std::string& json,
                                SDKCallBack::Callback callback) {
    Agent().Invoke_v2(method, json, std::move(callback));
}

std::optional<std::string> PlatformManager::GetData(const std::string& name, const std::string& param) {
    return Agent().GetData(name, param);
}

void PlatformManager::Analytics(AnalyticsCall call, const std::string& param) {
    // The first Init_TA passes because EventAnalytics::Init sets its flag only after this call
    // returns. Events pass whatever the flag says.
    if (call != AnalyticsCall::Init_TA || !EventAnalytics::IsInit()) {
        Agent().Analytics(call, param);
    }
}

void PlatformManager::SetSdkCallback(CommonDelegate callback) {
    if (SunvAgent* agent = PublisherAgent()) {
        agent->SetSdkCallback(std::move(callback));
    }
}

void PlatformManager::OpenUserCenter() {
    if (SunvAgent* agent = PublisherAgent()) {
        agent->OpenUserCenter();
    }
}

void PlatformManager::ShowAgreement(int agreement) {
    if (SunvAgent* agent = PublisherAgent()) {
        agent->ShowAgreement(static_cast<Agreement>(agreement));
    }
}

IAgent& PlatformManager::Agent() {
    // Checked at each call, so that use before Start raises an error that can be caught instead of
    // following a null pointer.
    if (!Shared().agent) {
        throw NullReference("the platform manager has no agent");
    }
    return *Shared().agent;
}

} // namespace Quarlow
