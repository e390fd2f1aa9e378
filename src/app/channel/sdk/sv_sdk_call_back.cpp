/*
 * Carries the SDK's answers from whatever thread they arrive on to the main thread. `CallBack`
 * parses the JSON and queues it under its "METHOD"; `OnFrame` takes one answer off the queue and
 * hands it to `SunvaleSDKEvent`. The locked queue is the only state the two sides share. `Init`
 * creates the component whose frames drain it.
 */
#include "app/channel/sdk/sv_sdk_call_back.h"

#include "android/account_sdk/account_sdk.h"
#include "app/channel/json_record.h"
#include "app/channel/sdk/oqen_debug.h"
#include "app/channel/sdk/sunvale_sdk_event.h"
#include "base/immortal.h"
#include "core/helpers/locked_queue.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {
namespace {

struct Answer {
    std::string method;
    JsonRecord fields;
};

Ref<SvSDKCallBack> receiver;

LockedQueue<Answer>& Answers() {
    return Immortal<LockedQueue<Answer>>();
}

void Enqueue(const JsonRecord& fields) {
    std::optional<std::string> method = fields.OptionalText("METHOD");
    if (!method) {
        throw KeyNotFound("the answer has no \"METHOD\"");
    }
    if (method->empty()) {
        OqenDebug::Log("Process callback error! OqenSDKMethod is null.");
    } else {
        // The fields are copied, since the parsed record is gone by the time a frame takes the
        // answer.
        Answers().Push({std::move(*method), fields});
    }
}

} // namespace

Description<SvSDKCallBack> SvSDKCallBack::Describe() {
    // An engine message named "CallBack" ends in the same static function that `Init` gives to the
    // SDK, so both routes share the queue.
    return Engine::Declare<SvSDKCallBack, Component>("Quarlow.SvSDKCallBack")
        .Message("CallBack", [](SvSDKCallBack&, const std::string& json) { CallBack(json); });
}

void SvSDKCallBack::Init() {
    if (!receiver) {
        SceneObject& object = SceneObject::Create("oqensdk_bridge");
        // A scene change would otherwise take the component away, and with it the frames that
        // empty the queue.
        object.KeepAcrossScenes();
        receiver = object.AddComponent<SvSDKCallBack>();
        Android::AccountSdk::SetReceiver(&CallBack);
    }
    OqenDebug::Log("Engine Native CallBack Init");
}

void SvSDKCallBack::CallBack(const std::string& json) {
    // The engine log is uploaded and mailed, so it must not get the account's secrets.
    OqenDebug::Log("Native CallBack : " +
                   JsonRecord::ForLog(json, {LoginRet::kTokenKey, LoginRet::kMigrationCodeKey}));
    if (json.empty()) {
        return;
    }
    // The caller is the SDK, so a malformed answer or one without "METHOD" is logged here and goes
    // no further.
    try {
        Enqueue(JsonRecord::Parse(json));
    } catch (const std::exception& error) {
        OqenDebug::Exception(error.what());
    }
}

void SvSDKCallBack::OnFrame() {
    try {
        // One answer a frame: three that arrive together take three frames, in the order of the
        // queue. The answer is already off the queue when it is dispatched, so one whose listener
        // raises is not tried again.
        if (const std::optional<Answer> answer = Answers().Pop()) {
            SunvaleSDKEvent::Instance().Dispatch(answer->method, answer->fields);
        }
    } catch (const std::exception& error) {
        OqenDebug::Exception(error.what());
    }
}

} // namespace Quarlow
