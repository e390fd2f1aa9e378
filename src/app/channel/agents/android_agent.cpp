/*
 * Turns agent calls into method calls on the game's Java activity, in three ways. Commands go
 * through Call to the UI thread, queries go through CallData on the calling thread and return a
 * value, and Invoke_v2 hands over a proxy object through which the activity answers. In each way a
 * std::exception is caught and logged here.
 */
#include "app/channel/agents/android_agent.h"

#include "app/channel/ios_sdk_call_back.h"
#include "app/channel/platform_manager.h"
#include "core/log/log.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow {
namespace {

using Android::JavaArguments;
using Android::JavaObject;
using Android::JavaValue;

/// The object through which the activity answers a call, on any of its threads.
JavaObject AndroidSDKCallBack(SDKCallBack call) {
    return JavaObject::Proxy("com.quarlow.thornwake.lib.ISDKCallBack", "onResult",
                             [pending = IOSSDKCallBack(std::move(call))](const JavaArguments& arguments) {
                                 // An answer without text is passed on as an empty string.
                                 pending.OnResult(At(arguments, 0).AsText().value_or(""));
                                 return JavaValue();
                             });
}

} // namespace

void AndroidAgent::Call(std::string method, JavaArguments arguments) const {
    try {
        // Name and arguments are moved into the call, because nothing waits here for the method to
        // run.
        Android::CallOnUiThread(activity_, std::move(method), std::move(arguments));
    } catch (const std::exception& error) {
        Log::LogInfo(PlatformManager::kLogTag, error);
    }
}

// The result type follows from the JavaValue reader passed as convert, so one try block covers
// both the Java call and the conversion of its answer.
template <class Result>
Result AndroidAgent::CallData(Result (JavaValue::*convert)() const, std::string_view method,
                              const JavaArguments& arguments) const {
    try {
        return (activity_.Invoke(method, arguments).*convert)();
    } catch (const std::exception& error) {
        Engine::EngineLog::Log(DescribeException(error));
        // This is nullopt for the text queries and 0 for IsNeedOpenGameExitDialog, which differs
        // from the 1 that the base class gives.
        return {};
    }
}

void AndroidAgent::Login(const std::string& json) {
    Log::LogInfo("AndroidAgent", "Login jsonStr " + json);
    Call("Login", {json});
}

void AndroidAgent::Invoke_v2(const std::string& name, const std::string& json,
                             SDKCallBack::Callback callback) {
    try {
        activity_.Call(name, json, AndroidSDKCallBack({std::move(callback), name, json}));
    } catch (const std::exception& error) {
        // After a failure here the error is only logged; the caller gets no result through its
        // callback.
        Engine::EngineLog::Error(DescribeException(error));
    }
}

std::optional<std::string> AndroidAgent::GetData(const std::string& name, const std::string& json) {
    return CallData(&JavaValue::AsText, name, {json});
}

std::optional<std::string> AndroidAgent::GetChannel() {
    return CallData(&JavaValue::AsText, "GetChannelType");
}

int AndroidAgent::IsNeedOpenGameExitDialog() {
    return CallData(&JavaValue::AsInt, "IsNeedOpenGameExitDialog");
}

void AndroidAgent::Analytics(AnalyticsCall call, const std::string& param) {
    // The enumerator's name is the Java method's name. Login_TA is sent with param as its one
    // argument, Logout_TA with an empty list.
    Call(ToText(call), TakesParameter(call) ? JavaArguments{param} : JavaArguments{});
}

} // namespace Quarlow
