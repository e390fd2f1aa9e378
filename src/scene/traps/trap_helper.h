#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"

#include <string>
#include <utility>
#include <vector>

namespace Quarlow {

/// The trap scripts' way to the objects of their map. A missing object, `Patrol` or `Chase` raises
/// `NullReference`. The orders that only pass on to a component stand in bindings.cpp.
class TrapHelper {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    /// These search the active objects at and below `root`, and raise `DuplicateKey` for a key found twice.
    static OrderedMap<Ref<SceneObject>, int> GetObjectsByType(Ref<SceneObject> root, int type);
    static OrderedMap<int, Ref<SceneObject>> GetObjectsWithInfo(Ref<SceneObject> root);
    static OrderedMap<Ref<SceneObject>, int> GetObjectsWithID(Ref<SceneObject> root);

    /// An instance that owns its template's load. It stands unturned at the world point.
    static Ref<SceneObject> CreateObject(const std::string& assetBundleName, const std::string& assetName,
                                         float x, float y, float z, Ref<SceneObject> parent);
    /// The same, with the template's own pose relative to the parent.
    static Ref<SceneObject> CreateObject(const std::string& assetBundleName, const std::string& assetName,
                                         Ref<SceneObject> parent);
    static Ref<SceneObject> CreateNPC(const std::string& assetBundleName, const std::string& assetName,
                                      float x, float y, float z);

    /// Adds an agent too.
    static void AddPatrol(Ref<SceneObject> target, int id);
    /// Raises `IndexOutOfRange`, and adds none, when a list is shorter than `xs`.
    static void AddPatrolPoints(Ref<SceneObject> target, const std::vector<int>& xs,
                                const std::vector<int>& ys, const std::vector<float>& speed,
                                const std::vector<float>& stay);

    /// In these three, x and y are the world's x and z.
    static std::pair<std::vector<float>, std::vector<float>> CurrentPatrolPositions(const Objects& targets);
    static int Warp(Ref<SceneObject> target, float x, float y);
    /// Stops, with false, after the first target that does not land on its patrol.
    static bool MultiWarp(const Objects& targets, const std::vector<float>& xs, const std::vector<float>& ys);

    /// An unknown direction means any.
    static void AddChase(Ref<SceneObject> obj, int id, float startRadius, float chaseRange, float chaseAreaX,
                         float chaseAreaY, float chaseAreaW, float chaseAreaH, int observeDirection);
};

} // namespace Quarlow
