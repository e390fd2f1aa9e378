/*
 * Loads, binds and plays timelines on scene objects, and reports their progress to callbacks. A
 * dynamic timeline lives on a child of its root, which later calls find again, and its tracks are
 * bound by name before the graph is rebuilt and played. The other entry points work on a director
 * that is already there and mostly do nothing without one. Changing a timeline or rebuilding a
 * graph can run callbacks that destroy the director, so it is checked again after such steps.
 */
#include "timeline/director/timeline_manager.h"

#include "assets/loader/resource_loader.h"
#include "base/format.h"
#include "base/immortal.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/tree_lookup.h"
#include "engine/timeline/playable.h"
#include "engine/timeline/timeline_asset.h"
#include "scene/objects/auto_release.h"

namespace Quarlow::G7::TimeLine {
namespace {

using Assets::AssetLease;
using Assets::ResourceLoader;
using Engine::PlayableDirector;
using Engine::TrackAsset;
using Director = TimelineManager::Director;

// One set serves all directors. Setting a callback replaces the one before it, and an empty one
// turns its report off.
struct Callbacks {
    TimelineManager::TimelineStatusCallback onTimelineStart;
    TimelineManager::TimelineStatusCallback onTimelineStop;
    TimelineManager::TimelineEventCallback timelineEventCallback;
};

/// Takes a copy, since a callback may replace itself.
template <class Callback, class... Arguments>
void Report(Callback callback, const Arguments&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

// Accepts a null object, so callers can pass on the result of a failed lookup.
Director DirectorOf(Ref<SceneObject> object) {
    return object ? object->GetComponent<PlayableDirector>() : nullptr;
}

// Repeated calls for one root reach the same child and director, which lets PlayDynamicTimeline
// recognise a timeline that is already set.
PlayableDirector& DynamicDirectorOf(SceneObject& root) {
    constexpr const char* kChildName = "Timeline";
    const Ref<SceneObject> found = root.FindChild(kChildName);
    SceneObject& child = found ? *found : SceneObject::CreateChild(root, kChildName);
    return child.GetOrAddComponent<PlayableDirector>();
}

// A track named Hero is bound to the object that the lookup finds under that name. A track without
// a match keeps the binding it had.
void BindToDescendants(PlayableDirector& director, SceneObject& root) {
    Engine::TreeLookup lookup;
    for (const Ref<TrackAsset> track : director.Tracks()) {
        if (const Ref<SceneObject> object = lookup.Find(root, track->Name())) {
            director.SetBinding(track, object);
        }
    }
}

/// The rebuild stops a running graph, whose last callbacks may destroy the director.
void RebuildAndPlay(Director director) {
    director->RebuildGraph();
    if (director) {
        director->Play();
    }
}

// Throws when no graph has been built. The caller gets a reference with no share in the ownership,
// so it should be used at once and not kept across a rebuild.
Engine::Playable& RootOf(const PlayableDirector& director) {
    const std::shared_ptr<Engine::Playable> root = director.RootPlayable();
    if (!root) {
        throw InvalidOperation(Format("the director of {0:q} has built no graph", director.Name()));
    }
    return *root;
}

} // namespace

void TimelineManager::SetTimelineStartCallback(TimelineStatusCallback callback) {
    Immortal<Callbacks>().onTimelineStart = std::move(callback);
}

void TimelineManager::SetTimelineStopCallback(TimelineStatusCallback callback) {
    Immortal<Callbacks>().onTimelineStop = std::move(callback);
}

void TimelineManager::SetTimelineEventCallback(TimelineEventCallback callback) {
    Immortal<Callbacks>().timelineEventCallback = std::move(callback);
}

// The status number tells the two reports apart: 1 for a start, 0 for a stop.
void TimelineManager::OnTimelineStart(Director director) {
    Report(Immortal<Callbacks>().onTimelineStart, director, 1);
}

void TimelineManager::OnTimelineStop(Director director) {
    Report(Immortal<Callbacks>().onTimelineStop, director, 0);
}

void TimelineManager::OnTimelineEvent(Director director, TimelineEventEnum kind,
                                      const std::vector<std::string>& arguments) {
    Report(Immortal<Callbacks>().timelineEventCallback, director, kind, arguments);
}

Assets::LoadHandle TimelineManager::PlayDynamicTimeline(SceneObject& root, const std::string& assetName,
                                                        const std::string& assetBundleName) {
    const Director director = DynamicDirectorOf(root);
    // The match is on the asset name alone. Tracks are bound again on this path, but the graph is
    // not rebuilt and nothing is loaded.
    if (director->Timeline() && director->Timeline()->Name() == assetName) {
        BindToDescendants(*director, root);
        director->Play();
        return AssetLease::kNone;
    }

    const auto [handle, timeline] =
        ResourceLoader::LoadAssetSync<Engine::TimelineAsset>(assetBundleName, assetName);
    // The caller gets kNone both here, when the load yields no timeline, and above, when the
    // timeline was already set. Any other handle is the caller's to give back through
    // ReleaseTimeline.
    const Assets::LoadHandle result = timeline ? handle : AssetLease::kNone;
    director->SetTimeline(timeline);
    // The old timeline's last callbacks may have destroyed it.
    if (director) {
        // Bindings are set first, so that the graph is built with them in place.
        BindToDescendants(*director, root);
        RebuildAndPlay(director);
    }
    return result;
}

void TimelineManager::ReleaseTimeline(Assets::LoadHandle handle) {
    ResourceLoader::ReleaseAsset(handle);
}

Ref<SceneObject> TimelineManager::CreateTimeLineSync(const std::string& assetBundleName,
                                                     const std::string& assetName, SceneObject& parent) {
    const auto [handle, source] = ResourceLoader::LoadAssetSync<SceneObject>(assetBundleName, assetName);
    if (!source) {
        return nullptr;
    }
    // The lease owns the load from here on. It moves to the new object's AutoRelease if there is
    // an object, and otherwise ends with this function.
    AssetLease load(handle);
    const Ref<SceneObject> object = Engine::Instantiate(*source, parent);
    if (object) {
        AutoRelease::Attach(*object, assetBundleName, assetName, std::move(load));
    }
    return object;
}

// Only tracks named in the bindings change. With tracks A and B and an entry for A alone, B keeps
// its object, whereas BindTimeline would clear it.
void TimelineManager::PlayTimelineBindObjectDynamically(Ref<SceneObject> timeline, const Bindings& bindings) {
    if (const Director director = DirectorOf(timeline)) {
        for (const Ref<TrackAsset> track : director->Tracks()) {
            if (const Ref<SceneObject>* object = bindings.Find(track->Name())) {
                director->SetBinding(track, *object);
            }
        }
        RebuildAndPlay(director);
    }
}

// A child that is not found arrives in the other overload as null and ends there quietly.
void TimelineManager::PlayTimelineBindObjectDynamically(Ref<SceneObject> root,
                                                        const std::string& timelineName,
                                                        const Bindings& bindings) {
    if (root) {
        PlayTimelineBindObjectDynamically(root->FindChild(timelineName), bindings);
    }
}

// Replaces the whole set of bindings: a track without an entry is bound to null. The graph is
// rebuilt but not played, so the caller starts it with Play.
void TimelineManager::BindTimeline(Ref<SceneObject> timeline, const Bindings& bindings) {
    if (const Director director = DirectorOf(timeline)) {
        for (const Ref<TrackAsset> track : director->Tracks()) {
            const Ref<SceneObject>* object = bindings.Find(track->Name());
            director->SetBinding(track, object ? *object : nullptr);
        }
        director->RebuildGraph();
    }
}

Director TimelineManager::GetPlayableDirector(const SceneObject& object) {
    return object.GetComponent<PlayableDirector>();
}

void TimelineManager::Play(const SceneObject& object) {
    if (const Director director = GetPlayableDirector(object)) {
        director->Play();
    }
}

void TimelineManager::Stop(const SceneObject& object) {
    if (const Director director = GetPlayableDirector(object)) {
        director->Stop();
    }
}

// An object without a director is ignored, but a director that has built no graph makes RootOf
// throw. Resume behaves the same way.
void TimelineManager::Pause(const SceneObject& object) {
    if (const Director director = GetPlayableDirector(object)) {
        PauseDirector(*director);
    }
}

void TimelineManager::Resume(const SceneObject& object) {
    if (const Director director = GetPlayableDirector(object)) {
        ResumeDirector(*director);
    }
}

void TimelineManager::PauseDirector(const PlayableDirector& director) {
    PausePlayable(RootOf(director));
}

void TimelineManager::ResumeDirector(const PlayableDirector& director) {
    ResumePlayable(RootOf(director));
}

// Pausing only sets the speed to 0; the director is not stopped.
void TimelineManager::PausePlayable(Engine::Playable& playable) {
    playable.SetSpeed(0);
}

// The earlier speed is not remembered, so a playable that ran at 2 before the pause goes on at 1.
void TimelineManager::ResumePlayable(Engine::Playable& playable) {
    playable.SetSpeed(1);
}

} // namespace Quarlow::G7::TimeLine
