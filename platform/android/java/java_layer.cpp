/*
 * Holds a table of Java methods, keyed by class and method name, and a bounded record of the calls
 * made to them. `Dispatch` looks a method up and records the call under the lock, then runs the
 * body outside it. Table and record live in one process-wide layer, created on first use with the
 * game's own methods.
 */
#include "android/java/java_layer.h"

#include "android/java/activity.h"
#include "base/format.h"
#include "base/immortal.h"

#include <deque>
#include <map>
#include <mutex>

namespace Android {
namespace {

using MethodName = std::pair<std::string, std::string>;

// The closure owns the answer and returns a copy on each call; the default answer is null.
JavaMethod Answering(JavaValue answer = {}) {
    return [answer = std::move(answer)](const JavaArguments&) { return answer; };
}

// Methods read with `AsBool` need a real boolean here, since that raises on null.
std::map<MethodName, JavaMethod> GameMethods() {
    return {
        {{kActivityClass, "isInMultiWindowMode"}, Answering(false)},
        {{"com.quarlow.ClipboardTools", "copyTextToClipboard"}, Answering()},
        {{"com.quarlow.FileSystem", "InitAssetManager"}, Answering()},
        {{"com.quarlow.NativeTouch", "StartNativeTouch"}, Answering()},
        {{"com.quarlow.NotificationUtility", "AreNotificationsEnabled"}, Answering(true)},
        {{"com.quarlow.NotificationUtility", "GoToSettingForNotification"}, Answering()},
        {{"com.quarlow.SchedulingClass", "cancelWorkerByTag"}, Answering()},
        {{"com.quarlow.SchedulingClass", "setWorker"}, Answering()},
        {{"com.quarlow.thornwake.lib.ShareUtil", "shareFile"}, Answering()},
        {{"com.quarlow.thornwake.lib.ShareUtil", "shareImage"}, Answering()},
    };
}

struct Layer {
    std::mutex mutex;
    std::map<MethodName, JavaMethod> methods = GameMethods();
    std::deque<JavaCall> calls;
};

/// Gives a copy of the method, so that it runs outside the lock and may call back.
JavaMethod Record(JavaCall call) {
    Layer& layer = Base::Immortal<Layer>();
    const std::lock_guard lock(layer.mutex);
    const auto found = layer.methods.find({call.className, call.method});
    if (found == layer.methods.end()) {
        // Thrown before anything is recorded, so a call to an unknown method does not show up in
        // `Calls`.
        throw JavaException(Base::Format("no such method: {0}.{1}", call.className, call.method));
    }
    if (layer.calls.size() == JavaLayer::kRecordedCalls) {
        layer.calls.pop_front();
    }
    // `call` is moved from only now, after the lookup and the error text have used its names.
    layer.calls.push_back(std::move(call));
    return found->second;
}

} // namespace

void JavaLayer::Define(std::string_view className, std::string_view method, JavaMethod body) {
    Layer& layer = Base::Immortal<Layer>();
    const std::lock_guard lock(layer.mutex);
    // Names alone form the key, so overloads share one entry. A body already running is a copy and
    // is not affected by its replacement.
    layer.methods.insert_or_assign(MethodName(className, method), std::move(body));
}

void JavaLayer::SetAnswer(std::string_view className, std::string_view method, JavaValue answer) {
    Define(className, method, Answering(std::move(answer)));
}

JavaValue JavaLayer::Dispatch(std::string_view className, std::string_view method,
                              const JavaArguments& arguments) {
    return Record({std::string(className), std::string(method), arguments})(arguments);
}

std::vector<JavaCall> JavaLayer::Calls() {
    Layer& layer = Base::Immortal<Layer>();
    const std::lock_guard lock(layer.mutex);
    return {layer.calls.begin(), layer.calls.end()};
}

} // namespace Android
