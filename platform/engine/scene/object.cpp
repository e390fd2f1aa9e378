#include "engine/scene/object.h"

#include "engine/scene/time.h"
#include "engine/scene/type_info.h"

#include <map>

namespace Engine {
namespace {

std::vector<Ref<Object>> queued;
/// By the scaled time at which each is due.
std::multimap<double, Ref<Object>> delayed;

} // namespace

Description<Object> Object::Describe() {
    return {{.name = "Engine.Object"}};
}

void Destroy(Ref<Object> object) {
    if (object && object->fate_ == Object::Fate::None) {
        object->fate_ = Object::Fate::Queued;
        queued.push_back(object);
    }
}

void Destroy(Ref<Object> object, float delaySeconds) {
    if (object && delaySeconds > 0) {
        delayed.emplace(Time::Now() + delaySeconds, object);
    } else {
        Destroy(object);
    }
}

void DestroyImmediate(Ref<Object> object) {
    const CallbackScope scope;
    if (object && !object->IsDying()) {
        object->Dispose();
    }
}

void DestroyQueuedObjects() {
    while (!delayed.empty() && delayed.begin()->first <= Time::Now()) {
        Destroy(delayed.extract(delayed.begin()).mapped());
    }
    // Last callbacks may queue more objects, so the list can grow under the loop.
    for (std::size_t i = 0; i < queued.size(); ++i) {
        DestroyImmediate(queued[i]);
    }
    queued.clear();
}

} // namespace Engine
