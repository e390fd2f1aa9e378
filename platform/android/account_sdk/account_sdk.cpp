/*
 * Stands in for the Java side of the account SDK: it gives the bridge class its methods and passes
 * answers to one receiver. The receiver sits in a process-wide outlet behind a mutex.
 */
#include "android/account_sdk/account_sdk.h"

#include "android/java/java_layer.h"
#include "base/immortal.h"
#include "engine/scene/system/device.h"

#include <mutex>

namespace Android {
namespace {

struct Outlet {
    std::mutex mutex;
    AccountSdk::Receiver receiver;
};

// Returns a copy, so that `SendAnswer` calls the receiver with the mutex free and the receiver may
// itself call `SetReceiver`. A receiver replaced in that moment can still get the answer under
// way.
AccountSdk::Receiver CurrentReceiver() {
    Outlet& outlet = Base::Immortal<Outlet>();
    const std::lock_guard lock(outlet.mutex);
    return outlet.receiver;
}

} // namespace

void AccountSdk::Install() {
    for (const char* method : {"init", "login", "showAiHelpFAQs", "showAccountCenter", "showUserCenter",
                               "userEventUpload", "systemShare", "requestStoreReview", "showAgreement"}) {
        // With no answer given, these methods return null.
        JavaLayer::SetAnswer(kBridgeClass, method);
    }
    JavaLayer::Define(kBridgeClass, "getDeviceId",
                      [](const JavaArguments&) { return JavaValue(Engine::Device::UniqueIdentifier()); });
}

void AccountSdk::SetReceiver(Receiver receiver) {
    Outlet& outlet = Base::Immortal<Outlet>();
    const std::lock_guard lock(outlet.mutex);
    outlet.receiver = std::move(receiver);
}

bool AccountSdk::SendAnswer(const std::string& json) {
    const Receiver receiver = CurrentReceiver();
    if (receiver) {
        receiver(json);
    }
    return receiver != nullptr;
}

} // namespace Android
