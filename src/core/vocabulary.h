#pragma once

#include "base/errors.h"
#include "base/math/vector.h"
#include "engine/scene/ref.h"

// The platform's everyday names, for use without a qualifier in the client. Most are only declared here:
// include a type's own header where its definition is needed.

namespace Engine {
class Asset;
class Component;
class Object;
class Routine;
class RoutineHandle;
class SceneObject;
class Time;
class Transform;
struct EndOfFrame;
struct NextFrame;
struct Seconds;
struct UnscaledSeconds;
enum class Inactive : bool;
template <class T>
struct Description;
} // namespace Engine

namespace Scripting {
class LuaFunction;
class LuaTable;
class LuaValue;
} // namespace Scripting

namespace Quarlow {

using namespace Base;

using Engine::Asset;
using Engine::AssetRef;
using Engine::Component;
using Engine::Description;
using Engine::EndOfFrame;
using Engine::Inactive;
using Engine::NextFrame;
using Engine::Object;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::Seconds;
using Engine::Time;
using Engine::Transform;
using Engine::UnscaledSeconds;

using Scripting::LuaFunction;
using Scripting::LuaTable;
using Scripting::LuaValue;

} // namespace Quarlow
