#include "engine/scene/tree_lookup.h"

#include "base/small_stack.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// Below this many children a scan is cheaper than an index.
constexpr int kFewChildren = 8;

/// The first name of a path, and the path after it.
std::pair<std::string_view, std::string_view> Split(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return {path, {}};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

Ref<SceneObject> TreeLookup::Find(Ref<SceneObject> from, std::string_view path, Inactive inactive) {
    SceneObject* object = from.Get();
    if (object == nullptr || path.empty()) {
        return object ? from : nullptr;
    }
    StartOverIfChanged();
    return Walk(Candidates(*object, Split(path).first), path, inactive);
}

Ref<SceneObject> TreeLookup::Follow(std::span<const Ref<SceneObject>> firsts, std::string_view path,
                                    Inactive inactive) {
    StartOverIfChanged();
    return Walk(firsts, path, inactive);
}

Ref<SceneObject> TreeLookup::Walk(std::span<const Ref<SceneObject>> firsts, std::string_view path,
                                  Inactive inactive) {
    // One step of the path: the objects that may bear its name, and the next of them to try. An explicit
    // stack, since a path may be as deep as the tree.
    struct Step {
        std::span<const Ref<SceneObject>> candidates;
        std::size_t next = 0;
        std::string_view name;
        std::string_view rest;
    };
    const auto [name, rest] = Split(path);
    const auto bears = [inactive](const SceneObject* object, std::string_view wanted) {
        return object != nullptr && object->Name() == wanted &&
               (inactive == Inactive::Include || object->ActiveSelf());
    };
    // Most searches end at the first name, and need no stack.
    const auto first = std::ranges::find_if(
        firsts, [&](Ref<SceneObject> candidate) { return bears(candidate.Get(), name); });
    if (first == firsts.end() || rest.empty()) {
        return first == firsts.end() ? nullptr : *first;
    }
    Base::SmallStack<Step, 8> steps;
    steps.Push({firsts, static_cast<std::size_t>(first - firsts.begin()), name, rest});
    while (!steps.Empty()) {
        Step& step = steps.Back();
        if (step.next == step.candidates.size()) {
            steps.Pop();
            continue;
        }
        const Ref<SceneObject> candidate = step.candidates[step.next++];
        SceneObject* object = candidate.Get();
        if (!bears(object, step.name)) {
            continue;
        }
        if (step.rest.empty()) {
            return candidate;
        }
        const auto [nextName, nextRest] = Split(step.rest);
        // A step with no namesake left to try is done with, so that a path without them keeps one step.
        if (std::none_of(step.candidates.begin() + static_cast<std::ptrdiff_t>(step.next),
                         step.candidates.end(),
                         [&](Ref<SceneObject> other) { return bears(other.Get(), step.name); })) {
            steps.Pop();
        }
        steps.Push({Candidates(*object, nextName), 0, nextName, nextRest});
    }
    return nullptr;
}

std::span<const Ref<SceneObject>> TreeLookup::Candidates(SceneObject& parent, std::string_view name) {
    // The children are read, which closes up their list, only where they are scanned or indexed.
    if (parent.ChildCount() < kFewChildren) {
        return parent.Children();
    }
    Level& level = levels_[Ref(&parent)];
    if (level.byName.empty()) {
        // One look is cheaper as a scan; an index pays from the second on.
        const std::span<const Ref<SceneObject>> children = parent.Children();
        if (!std::exchange(level.scanned, true)) {
            return children;
        }
        level.byName.reserve(children.size());
        for (const Ref<SceneObject> child : children) {
            auto [place, added] = level.byName.try_emplace(child->Name(), Namesakes{child, {}});
            if (!added) {
                Namesakes& namesakes = place->second;
                if (namesakes.all.empty()) {
                    namesakes.all.push_back(namesakes.first);
                }
                namesakes.all.push_back(child);
            }
        }
    }
    const auto found = level.byName.find(name);
    if (found == level.byName.end()) {
        return {};
    }
    const Namesakes& namesakes = found->second;
    return namesakes.all.empty() ? std::span(&namesakes.first, 1) : std::span(namesakes.all);
}

void TreeLookup::StartOverIfChanged() {
    if (const std::uint64_t version = SceneObject::HierarchyVersion(); version != version_) {
        levels_.clear();
        version_ = version;
    }
}

} // namespace Engine
