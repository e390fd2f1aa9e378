#pragma once

#include "base/math/vector.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace Engine {

class Camera;
class Raycaster;

struct RaycastResult {
    Ref<SceneObject> object;
    /// The id of a sorting layer.
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Its place in the drawing order of its canvas tree.
    int depth = 0;
    /// From the camera, in world units.
    float distance = 0;
    Vector3 worldPosition;

    // `RaycastAll` fills in the rest.
    Ref<Raycaster> raycaster;
    Ref<Camera> camera;
    /// In the order in which the results were found.
    int index = 0;
};

/// A source of hits for the event system. It takes part while it is active and enabled, so a subclass that
/// overrides `OnEnable` or `OnDisable` calls these.
class Raycaster : public Component {
public:
    static Description<Raycaster> Describe();

    /// Replaces `results` with the hits of every raycaster, front-most first: overlays, then by the camera's
    /// depth, sorting layer, sorting order, depth and distance. Allocates nothing once the list has grown.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

    /// Appends its hits, in any order.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) = 0;
    /// Null for one that lies over every camera's picture.
    virtual Ref<Camera> EventCamera() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
