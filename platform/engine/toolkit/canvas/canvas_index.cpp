#include "engine/toolkit/canvas/canvas_index.h"

#include "engine/scene/roster.h"

#include <span>
#include <utility>
#include <vector>

namespace Engine {
namespace {

Roster<Canvas> running;
std::uint64_t changes = 0;

std::uint64_t indexedVersion = 0;
std::vector<Ref<Canvas>> roots;
std::vector<CanvasIndex::Entry> entries;
/// The objects that a refresh has still to collect, each with the nearest canvas above it; kept, so that a
/// refresh allocates nothing once it has seen a tree of that size.
std::vector<std::pair<const SceneObject*, Canvas*>> pending;

std::uint64_t Version() {
    return changes + SceneObject::HierarchyVersion();
}

} // namespace

std::span<const Ref<Canvas>> CanvasIndex::Roots() {
    Refresh();
    return roots;
}

std::span<const CanvasIndex::Entry> CanvasIndex::Entries() {
    Refresh();
    return entries;
}

std::span<const int> CanvasIndex::DepthsOf(const Canvas& canvas) {
    Refresh();
    return canvas.depths_;
}

std::span<Rect> CanvasIndex::BoxesOf(Canvas& canvas) {
    Refresh();
    canvas.boxes_.resize(canvas.depths_.size(), kUnknownBox);
    return canvas.boxes_;
}

void CanvasIndex::ForgetBox(const Graphic& graphic) {
    if (indexedVersion != Version() || graphic.depth_ >= entries.size()) {
        return;
    }
    const Entry& entry = entries[graphic.depth_];
    if (entry.graphic == &graphic && entry.place < entry.canvas->boxes_.size()) {
        entry.canvas->boxes_[entry.place] = kUnknownBox;
    }
}

void CanvasIndex::Add(Canvas& canvas) {
    running.Add(canvas);
    Invalidate();
}

void CanvasIndex::Remove(Canvas& canvas) {
    running.Remove(canvas);
    canvas.depths_.clear();
    Invalidate();
}

void CanvasIndex::Invalidate() {
    ++changes;
}

void CanvasIndex::Refresh() {
    if (indexedVersion == Version()) {
        return;
    }
    indexedVersion = Version();
    // Without this, the roster would free the dead under the caller.
    const CallbackScope scope(CallbackScope::Free::Later);
    roots.clear();
    entries.clear();
    running.ForEach([](Canvas& canvas) {
        canvas.depths_.clear();
        canvas.boxes_.clear();
        if (!canvas.Above()) {
            roots.emplace_back(canvas);
        }
    });
    for (const Ref<Canvas> root : roots) {
        Collect(root->Owner(), nullptr);
    }
}

void CanvasIndex::Collect(const SceneObject& top, Canvas* nearest) {
    // Parents first and children in their order, through an explicit stack, since content chooses how deep
    // a tree goes.
    pending.assign(1, {&top, nearest});
    while (!pending.empty()) {
        auto [object, canvas] = pending.back();
        pending.pop_back();
        if (Canvas* own = object->GetComponent<Canvas>().Get()) {
            canvas = own;
        }
        if (!object->ActiveInHierarchy() || !canvas->IsActiveAndEnabled()) {
            continue;
        }
        if (const Ref<Graphic> graphic = object->GetComponent<Graphic>();
            graphic && graphic->IsActiveAndEnabled()) {
            graphic->depth_ = entries.size();
            entries.push_back({graphic, canvas, canvas->depths_.size()});
            canvas->depths_.push_back(static_cast<int>(graphic->depth_));
        }
        const std::span<const Ref<SceneObject>> children = object->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.emplace_back(&**child, canvas);
        }
    }
}

} // namespace Engine
