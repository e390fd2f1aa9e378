#pragma once

#include "assets/loader/load_callbacks.h"

namespace Engine {
class RichText;
class Text;
} // namespace Engine

namespace Quarlow::UI {

/// Keeps a fixed set of punctuation marks from beginning a wrapped line, by moving the character before them
/// down too. Each call makes one pass, over the text as it is by then. Main thread only.
/// Failures raise to the caller, and those of a pass in a later frame go to the engine log.
class TextTool {
public:
    using StartRoutine = Assets::StartRoutine;

    /// Until then the other members raise `NullReference` when they have a pass to start.
    static void Init(StartRoutine startRoutine);

    /// At the end of the frame, for every plain text on and below the object, active or not.
    static void ClearLineBeginningPunctuation(Ref<SceneObject> object);
    static void ClearTextLineBeginningPunctuation(Ref<Engine::Text> text);
    /// In the next frame.
    static void ClearRichTextLineBeginningPunctuation(Ref<Engine::RichText> text);
};

} // namespace Quarlow::UI
