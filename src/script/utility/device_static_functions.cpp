/*
 * Binds script functions for the clipboard, push notifications and the height of the on-screen
 * keyboard. The clipboard and notification functions defined here cross into Java classes and need
 * the current Android activity, which is fetched anew on each call. Without one, the notification
 * functions log an error through ExpectActivity, while the clipboard function quietly does
 * nothing. The keyboard height comes from the engine instead.
 */
#include "android/java/activity.h"
#include "core/log/log.h"
#include "engine/scene/system/screen.h"
#include "lua/registry.h"
#include "script/utility/registration.h"

namespace Quarlow::Lua {
namespace {

using Android::JavaClass;
using Android::JavaObject;

// Java classes are found by name at run time, so these names and the method names below must match
// the Java side exactly. The C++ build does not notice a mismatch.
constexpr std::string_view kScheduler = "com.quarlow.SchedulingClass";
constexpr std::string_view kNotifications = "com.quarlow.NotificationUtility";

void CopyToClipBoard(std::string_view text) {
    if (const JavaObject activity = Android::CurrentActivity()) {
        JavaClass("com.quarlow.ClipboardTools").New().Call("copyTextToClipboard", activity, text);
    }
}

/// Null, with an error in the log, while there is none.
JavaObject ExpectActivity() {
    JavaObject activity = Android::CurrentActivity();
    if (!activity) {
        Log::LogError("SchedulingPushStaticFunctions", "activity is null");
    }
    return activity;
}

// The trigger time is handed over as given, so its unit is whatever the Java method expects.
void SetPushNotification(int messageId, std::string_view type, std::string_view title,
                         std::string_view content, std::int64_t triggerTime, std::string_view channelId) {
    if (const JavaObject activity = ExpectActivity()) {
        JavaClass(kScheduler)
            .New()
            .Call("setWorker", activity, messageId, type, title, content, triggerTime, channelId,
                  std::string());
    }
}

// The type serves as the Java method's tag, so the call is not tied to one message id.
void CancelSchedulingWorkerByType(std::string_view type) {
    if (const JavaObject activity = ExpectActivity()) {
        JavaClass(kScheduler).New().Call("cancelWorkerByTag", activity, type);
    }
}

bool AreNotificationsEnabled() {
    const JavaObject activity = ExpectActivity();
    // Without an activity the answer is true, and the short circuit keeps a null activity out of
    // the Java call. True can therefore mean either enabled or not known.
    return !activity || JavaClass(kNotifications).CallStatic("AreNotificationsEnabled", activity).AsBool();
}

void OpenTheNotificationSettingUI() {
    if (const JavaObject activity = ExpectActivity()) {
        JavaClass(kNotifications).CallStatic("GoToSettingForNotification", activity);
    }
}

} // namespace

void BindDeviceFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.ClipBoardStaticFunctions").Static<&CopyToClipBoard>("CopyToClipBoard");

    registry.Class("Quarlow.Lua.SchedulingPushStaticFunctions")
        .Static<&SetPushNotification>("SetPushNotification")
        .Static<&CancelSchedulingWorkerByType>("CancelSchedulingWorkerByType")
        // Scripts call it, but the Java layer cancels only by type.
        .Static("CancelSchedulingWorkerByMessageId", [] {})
        .Static<&AreNotificationsEnabled>("AreNotificationsEnabled")
        .Static<&OpenTheNotificationSettingUI>("OpenTheNotificationSettingUI");

    registry.Class("Quarlow.Lua.TouchScreenKeyBoardStaticFunctions")
        .Static<&Engine::Screen::KeyboardHeight>("GetTouchScreenKeyBoardHeight");
}

} // namespace Quarlow::Lua
