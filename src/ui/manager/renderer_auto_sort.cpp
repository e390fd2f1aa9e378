/*
 * Keeps renderers and, at the same index, the distance of each above its canvas, and writes the
 * canvas order plus that distance into them. Init builds both lists and Sort applies them, so Sort
 * places nothing until Init has run or content has supplied both.
 */
#include "ui/manager/renderer_auto_sort.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "ui/manager/auto_render.h"

#include <unordered_map>

namespace Quarlow {

using Engine::Renderer;

Description<RendererAutoSort> RendererAutoSort::Describe() {
    return Engine::Declare<RendererAutoSort, IAutoSort>("Quarlow.RendererAutoSort")
        .Field("renderers", &RendererAutoSort::renderers_)
        .Alias("renders")
        .Field("initSortOrder", &RendererAutoSort::initSortOrder_);
}

Description<UIEffectAutoSort> UIEffectAutoSort::Describe() {
    return Engine::Declare<UIEffectAutoSort, RendererAutoSort>("Quarlow.UIEffectAutoSort");
}

Description<UIModelAutoSort> UIModelAutoSort::Describe() {
    return Engine::Declare<UIModelAutoSort, RendererAutoSort>("Quarlow.UIModelAutoSort");
}

Description<UIMeshAutoSort> UIMeshAutoSort::Describe() {
    return Engine::Declare<UIMeshAutoSort, RendererAutoSort>("Quarlow.UIMeshAutoSort");
}

void RendererAutoSort::Init() {
    std::vector<Ref<Renderer>> found = Owner().GetComponentsInChildren<Renderer>(Inactive::Include);
    // With nothing found, lists that came from content stay as they are.
    if (found.empty()) {
        return;
    }
    // Distances given without renderers are matched to the found ones by position.
    const std::vector<Ref<Renderer>>& known = renderers_.empty() ? found : renderers_;
    std::unordered_map<Ref<Renderer>, int> captured;
    for (std::size_t i = 0; i < std::min(known.size(), initSortOrder_.size()); ++i) {
        captured.emplace(known[i], initSortOrder_[i]);
    }

    initSortOrder_.clear();
    for (const Ref<Renderer> renderer : found) {
        // An authored order of 3 becomes a distance of 13, which under a canvas at 200 puts the
        // renderer at 213. On a second Init the captured 13 wins; reading 213 again would count
        // the canvas twice.
        const int authored = AutoRender::AddOrders(renderer->sortingOrder, AutoRender::kContentOrderOffset);
        initSortOrder_.push_back(captured.try_emplace(renderer, authored).first->second);
    }
    renderers_ = std::move(found);
}

int RendererAutoSort::Sort(int sortingLayerID, int sortingOrder) {
    int highest = sortingOrder;
    for (std::size_t i = 0; i < std::min(renderers_.size(), initSortOrder_.size()); ++i) {
        // A destroyed renderer is skipped but keeps its place, so the indices of both lists still
        // match.
        if (Renderer* renderer = renderers_[i].Get()) {
            renderer->sortingLayerId = sortingLayerID;
            renderer->sortingOrder = AutoRender::AddOrders(sortingOrder, initSortOrder_[i]);
            highest = std::max(highest, renderer->sortingOrder);
        }
    }
    return highest;
}

} // namespace Quarlow
