/*
 * Plays part of a clip: the fields first take their values for the end of the stretch, so event
 * callbacks see the object already posed.
 */
#include "engine/animation/clip_playback.h"

#include "engine/animation/animation_listeners.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

void Send(const ClipEvent& event, const AnimationClip& clip, SceneObject& object) {
    object.Notify<ClipEventListener>([&](ClipEventListener& listener) { listener.OnClipEvent(event, clip); });
    object.SendMessage(event.function, event.stringParameter);
}

} // namespace

void PlayStretch(AssetRef<AnimationClip> clip, Ref<SceneObject> object, double from, double to,
                 const std::function<bool()>& goesOn, CurveTargets& targets) {
    const CallbackScope scope;
    const AnimationClip& played = *clip;
    played.Apply(object, to, targets);

    std::optional<double> lastSent;
    played.VisitEvents(from, to, [&](const ClipEvent& event, double place) {
        // `goesOn` is asked only at a new moment. With events at 0.5, 0.5 and 0.8, a first
        // callback that ends the play still lets the second out, but not the third.
        if (!object || !clip || (place != lastSent && !goesOn())) {
            return false;
        }
        lastSent = place;
        Send(event, played, *object);
        return true;
    });
}

} // namespace Engine
