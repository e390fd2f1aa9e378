#pragma once

namespace Engine {

/// Makes the object model's own types known by name.
void RegisterObjectTypes();

/// Destroys every engine object: the loaded scenes, newest first, then the objects that survive scene
/// changes, then templates and assets.
void DestroyWorld();

} // namespace Engine
