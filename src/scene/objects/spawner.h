#pragma once

#include "assets/loader/asset_lease.h"
#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace Quarlow {

/// What the battle's and the courtyard's helpers are made of: a cache of templates, and a count of the
/// effects that live. Main thread only.
class Spawner {
public:
    /// By template key. No count is 0.
    using EffectCounts = OrderedMap<std::string, int>;

    struct Order {
        std::string assetBundleName;
        std::string name;
        Ref<SceneObject> parent;
        /// In the world, unrotated. Without it the template's own pose holds, relative to the parent.
        std::optional<Vector3> position = std::nullopt;
    };

    /// A template's key is the names of its bundle and its asset, with the separator between them.
    explicit Spawner(std::string keySeparator) : keySeparator_(std::move(keySeparator)) {}

    /// A copy with an `AutoRelease`. Null for a null source, and for a copy that destroys itself as it wakes.
    static Ref<SceneObject> Spawn(Ref<SceneObject> source, const Order& order);
    /// The same, of the cached template. One that is missing is not loaded again until `ReleaseAllAsset`.
    Ref<SceneObject> Spawn(const Order& order);

    /// Counts a spawned object as an effect, which destroys itself once it has played out. `ended` runs once:
    /// before the scripts' destroy listeners, or, if the object goes without a report, as its memory is
    /// freed.
    void MakeEffect(SceneObject& object, const Order& order, std::function<void()> ended = {});
    const std::shared_ptr<EffectCounts>& EffectCount() const { return effectCount_; }

    /// Gives back the templates' loads. Spawned objects stay.
    void ReleaseAllAsset() { templateAndHandler_.Clear(); }

private:
    struct TemplateAndHandler {
        Ref<SceneObject> source;
        Assets::AssetLease handler;
    };

    std::string KeyOf(const Order& order) const { return order.assetBundleName + keySeparator_ + order.name; }

    std::string keySeparator_;
    OrderedMap<std::string, TemplateAndHandler> templateAndHandler_;
    std::shared_ptr<EffectCounts> effectCount_ = std::make_shared<EffectCounts>();
};

} // namespace Quarlow
