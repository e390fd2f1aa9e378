#pragma once

#include "assets/loader/asset_lease.h"
#include "core/events/base_event_component.h"
#include "core/events/listener_front_end.h"

#include <string>

namespace Quarlow {

namespace G7::Scene::Battle::Event {

/// The bundle and the asset that the dying object was made from.
struct DestroyEvent : Common::ListenerRegistry<DestroyEvent, std::string, std::string> {
    static constexpr Common::FailureLog kFailureLog{"DestroyEvent", "DestroyEvent {0}"};
};

} // namespace G7::Scene::Battle::Event

/// Goes on every object spawned from a bundle. Once, as the object goes, it tells its listeners and then
/// gives back the load that the object owns.
class AutoRelease : public Common::BaseEventComponent {
public:
    using Event = G7::Scene::Battle::Event::DestroyEvent;

    static Description<AutoRelease> Describe();

    /// Marks a newly spawned object. Without a load, someone else keeps its bundle.
    static AutoRelease& Attach(SceneObject& object, std::string assetBundleName, std::string name,
                               Assets::AssetLease load = {});

    /// 0 once it is given back, and when there is none.
    Assets::LoadHandle LoadHandler() const;
    Event& DestroyEvent() { return destroyEvent_; }

    /// Stands in for the `OnDestroy` that a component which never woke will not get; otherwise does nothing.
    void ClearAllEvents() override;
    void OnDestroy() override { Release(); }

    std::string assetBundleName;
    std::string strName;

private:
    void Release();

    Assets::AssetLease load_;
    Event destroyEvent_;
    bool destroyed_ = false;
};

/// An object without an `AutoRelease` is not given one, and takes no listener.
using DestroyListeners = Common::ListenerFrontEnd<&AutoRelease::DestroyEvent, &Common::GetOwner<AutoRelease>>;

} // namespace Quarlow
