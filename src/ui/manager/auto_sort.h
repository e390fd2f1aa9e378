#pragma once

#include "core/events/base_event_component.h"

namespace Quarlow {

/// The base of content that is no graphic, yet must draw in order with the canvases of its group. An
/// `AutoRender` asks it only while its object has a child without a canvas.
class IAutoSort : public Common::BaseEventComponent {
public:
    static Description<IAutoSort> Describe();

    /// Sorts now, and returns the highest order used. Inactive content has its group sorted when it is next
    /// enabled.
    int ChangeSorting(int sortingLayerID, int sortingOrder);

protected:
    /// Places the renderers above that order, and returns the highest used. It must not change the tree or
    /// run scripts.
    virtual int Sort(int /*sortingLayerID*/, int sortingOrder) { return sortingOrder; }
    /// A host's children each hold one piece of content, which is sorted after the host, in their order.
    virtual bool SortsChildren() const { return false; }

    /// An override calls this one.
    void OnEnable() override;

private:
    bool needResort_ = true;
};

} // namespace Quarlow
