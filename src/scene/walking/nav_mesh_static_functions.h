#pragma once

#include "app/lua/direction_state.h"
#include "core/vocabulary.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Quarlow::Lua {

/// Walking and the navigation mesh, for scripts and timelines. `actor` carries a `NavMeshWalking` and `root`
/// a `CustomNavMeshBuilder`; a missing object or component raises `NullReference`. Integer places are grid
/// cells.
/// Failures raise to the caller, also a ground file that is missing or malformed; the loader logs a missing
/// one too, in the app log under "Assets".
class NavMeshStaticFunctions {
public:
    /// The sizes are in world units, about the cell's centre.
    static void AddBlockingPoint(Ref<SceneObject> root, int x, int y, float width, float height);
    static void RemoveBlockingPoint(Ref<SceneObject> root, int x, int y, float width, float height);
    /// The ends are in cells, and may lie between them.
    static void AddNavMeshLink(Ref<SceneObject> root, float startx, float starty, float endx, float endy,
                               float width, bool bidirectional);
    static void RemoveNavMeshLink(Ref<SceneObject> root, float startx, float starty, float endx, float endy);

    static void StopWalking(Ref<SceneObject> actor);
    static void MoveTo(Ref<SceneObject> actor, int x, int y);
    static void MoveToWorldPos(Ref<SceneObject> actor, float x, float y, float z);
    static void MoveToScreenPos(Ref<SceneObject> actor, float x, float y);
    static void MoveTowards(Ref<SceneObject> actor, float x, float y, float offset);
    static void FlyTo(Ref<SceneObject> actor, int x, int y);
    static void FlyToWorldPos(Ref<SceneObject> actor, float x, float y, float z);
    static bool IsReachable(Ref<SceneObject> actor, int x, int y);
    static float GetSpeed(Ref<SceneObject> actor);
    static void SetSpeed(Ref<SceneObject> actor, float speed);
    static bool IsStopped(Ref<SceneObject> actor);
    static bool HasAgent(Ref<SceneObject> actor);
    static void SetActorOrientation(Ref<SceneObject> actor, float x, float y);
    /// 0 is up, and 1 to 7 go on clockwise: one less than `DirectionState`. Any other number faces nowhere.
    static void SetActorOrientation(Ref<SceneObject> actor, std::int16_t dir);
    /// Needs only an animator.
    static DirectionState GetActorDirection(Ref<SceneObject> actor);

    /// These three need a `FreeWalking`.
    static bool HasReachedDestination(Ref<SceneObject> actor);
    static std::tuple<float, float, float> GetDestination(Ref<SceneObject> actor);
    static void SetRunning(Ref<SceneObject> actor, bool flag);
    /// Does nothing without a `FreeWalking`.
    static void AddNavAgent(Ref<SceneObject> actor);

    /// The ground is one tile map for the whole game.
    static void LoadGroundFile(const std::string& assetBundle, const std::string& assetName);
    /// The footstep label of a cell. Empty before the first load, and for ground that the audio manager's
    /// table lacks. A cell outside the map raises.
    static std::string GetGroundMaterial(int x, int y);
    static void ReleaseGroundFile();
};

} // namespace Quarlow::Lua
