#pragma once

#include "assets/loader/load_callbacks.h"
#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "engine/timeline/playable_director.h"
#include "timeline/director/timeline_event_enum.h"

#include <functional>
#include <string>
#include <vector>

namespace Quarlow::G7::TimeLine {

/// Loads, binds and plays timelines for the scripts, and passes on what their event clips report. A callback
/// may stop, rebuild or destroy the director. Main thread only.
/// Failures raise to the caller, as does what a callback raises; a timeline that does not load is an error in
/// the app log under "Assets", and plays nothing.
class TimelineManager {
public:
    using Director = Ref<Engine::PlayableDirector>;
    /// The status is 1 for a start and 0 for a stop.
    using TimelineStatusCallback = std::function<void(Director, int status)>;
    using TimelineEventCallback =
        std::function<void(Director, TimelineEventEnum, const std::vector<std::string>& arguments)>;
    /// Objects by track name.
    using Bindings = OrderedMap<std::string, Ref<SceneObject>>;

    /// Without a callback its reports are dropped.
    static void SetTimelineStartCallback(TimelineStatusCallback callback);
    static void SetTimelineStopCallback(TimelineStatusCallback callback);
    static void SetTimelineEventCallback(TimelineEventCallback callback);
    static void OnTimelineStart(Director director);
    static void OnTimelineStop(Director director);
    static void OnTimelineEvent(Director director, TimelineEventEnum kind,
                                const std::vector<std::string>& arguments);

    /// Plays the asset on the root's child "Timeline", which is made if need be, with each track bound to the
    /// root's descendant of its name. The caller gives the result to `ReleaseTimeline`. It is -1 when the
    /// asset is missing, and when the director held it already; its clips then keep their old targets.
    static Assets::LoadHandle PlayDynamicTimeline(SceneObject& root, const std::string& assetName,
                                                  const std::string& assetBundleName);
    static void ReleaseTimeline(Assets::LoadHandle handle);
    /// A copy of the template, which holds its bundle for as long as it lives. Null when that is missing.
    static Ref<SceneObject> CreateTimeLineSync(const std::string& assetBundleName,
                                               const std::string& assetName, SceneObject& parent);

    /// Binds the tracks that are named, rebuilds and plays. These three do nothing without the object or its
    /// director.
    static void PlayTimelineBindObjectDynamically(Ref<SceneObject> timeline, const Bindings& bindings);
    static void PlayTimelineBindObjectDynamically(Ref<SceneObject> root, const std::string& timelineName,
                                                  const Bindings& bindings);
    /// Unbinds the tracks that are not named too, and rebuilds without playing.
    static void BindTimeline(Ref<SceneObject> timeline, const Bindings& bindings);

    static Director GetPlayableDirector(const SceneObject& object);
    /// These four do nothing for an object without a director.
    static void Play(const SceneObject& object);
    static void Stop(const SceneObject& object);
    static void Pause(const SceneObject& object);
    static void Resume(const SceneObject& object);

    /// Halt and restart the clock of a graph that keeps running. Raise `InvalidOperation` without a graph.
    static void PauseDirector(const Engine::PlayableDirector& director);
    static void ResumeDirector(const Engine::PlayableDirector& director);
    static void PausePlayable(Engine::Playable& playable);
    static void ResumePlayable(Engine::Playable& playable);
};

} // namespace Quarlow::G7::TimeLine
