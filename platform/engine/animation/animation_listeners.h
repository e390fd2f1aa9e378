#pragma once

namespace Engine {

class AnimationClip;
struct ClipEvent;

/// Hears every clip event of the animator on the same object, and picks its own by `event.function`. A method
/// that needs only the event's text can be declared as a `Message` instead.
class ClipEventListener {
public:
    virtual void OnClipEvent(const ClipEvent& event, const AnimationClip& clip) = 0;

protected:
    ~ClipEventListener() = default;
};

/// For a component that must react when a clip changes its saved fields behind its back.
class AnimatedFieldsListener {
public:
    /// Once for all the fields that a clip changed in a frame.
    virtual void OnFieldsAnimated() = 0;

protected:
    ~AnimatedFieldsListener() = default;
};

} // namespace Engine
