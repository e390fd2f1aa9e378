#pragma once

#include "engine/scene/scene_object.h"
#include "ui/manager/auto_render.h"

#include <optional>
#include <string>

namespace Quarlow {

struct ContentRequest {
    std::string assetBundle;
    std::string assetName;
    bool isAsync = false;
};

/// Has the holder's one `Sorter` capture what is below it now, and marks the group.
template <class Sorter>
void JoinSorting(SceneObject& holder) {
    holder.GetOrAddComponent<Sorter>().Init();
    AutoRender::AutoSort(holder);
}

/// One effect, mesh, model or figure. It sits on a holder, which is a child of its `ContentHost`, and shows a
/// copy of a template below that.
class HostedContent : public Component {
public:
    static Description<HostedContent> Describe();

    /// A piece loads one template only: once its load has begun, further calls do nothing.
    void Load(ContentRequest request);
    /// Destroys the holder, without a word to the host.
    void Release();

protected:
    /// Whether a load on an inactive holder waits for the next enabling. The last such call counts.
    virtual bool LoadsOnlyWhenActive() const { return false; }
    virtual void Fetch(const ContentRequest& request) = 0;

    /// Puts a copy below the holder, on the host's layer, and at its authored size whatever the scale of the
    /// UI. Null without a template, or when the copy was destroyed as it woke.
    Ref<SceneObject> PlaceCopy(Ref<SceneObject> source);

    /// An override calls this one.
    void OnEnable() override;

private:
    std::optional<ContentRequest> deferred_;
    bool requested_ = false;
};

} // namespace Quarlow
