/*
 * Builds small navigation scenes for tests. SetUp makes a root object whose surface bakes a single
 * layer; Place puts each new object under that root and on that layer, and Floor, Block and Link
 * add a component to what Place returns. Sources take part only in a later Bake, after which Path
 * answers queries. The two-room layout and the three named points belong together.
 */
#pragma once

#include "engine/graphics/mesh_filter.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_volumes.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace Engine {

class NavigationTest : public Testing::EngineTest {
protected:
    static constexpr int kTileLayer = 9;

    void SetUp() override {
        // The base class goes first, as objects can only be created once the engine is set up.
        EngineTest::SetUp();
        root = SceneObject::Create("Root");
        root->AddComponent<NavMeshSurface>().layers = LayerMask::Of(kTileLayer);
    }

    SceneObject& Place(Vector3 position) {
        SceneObject& object = SceneObject::CreateChild(*root, "");
        object.SetLayer(kTileLayer);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Takes the size in metres; the plane mesh is 10 by 10 at scale 1, so a width of 6 becomes a
    // scale of 0.6.
    SceneObject& Floor(Vector3 center, float width, float depth) {
        SceneObject& object = Place(center);
        object.GetTransform().SetLocalScale({width / 10, 1, depth / 10});
        object.AddComponent<MeshFilter>().sharedMesh = Mesh::Create(MeshShape::Plane);
        return object;
    }

    // Adds either a modifier volume, the default, or another type with SetSize, such as
    // NavMeshObstacle.
    template <class Volume = NavMeshModifierVolume>
    Volume& Block(Vector3 center, float width, float depth) {
        Volume& volume = Place(center).AddComponent<Volume>();
        volume.SetSize({width, 3, depth});
        return volume;
    }

    NavMeshLink& Link(Vector3 start, Vector3 end) {
        // The object stays at the origin, so the link's end points read the same as world
        // positions.
        NavMeshLink& link = Place({}).AddComponent<NavMeshLink>();
        link.SetStartPoint(start);
        link.SetEndPoint(end);
        return link;
    }

    void Bake() { root->GetComponent<NavMeshSurface>()->BuildNavMesh(); }

    /// A room of 6 by 4, split at x = 0 by a wall with a doorway around z = 1.
    void BakeTwoRooms() {
        Floor({}, 6, 4);
        // The two blocks cover z from -2 to 0.8 and from 1.2 to 2, which leaves a doorway 0.4
        // wide.
        Block({0, 0, -0.6F}, 0.2F, 2.8F);
        Block({0, 0, 1.6F}, 0.2F, 0.8F);
        Bake();
    }

    static NavMeshPath Path(Vector3 from, Vector3 to) {
        NavMeshPath path;
        Navigation::CalculatePath(from, to, path);
        return path;
    }

    static constexpr Vector3 kWest{-2, 0, -1};
    static constexpr Vector3 kEast{2, 0, -1};
    static constexpr Vector3 kDoorway{0, 0, 1};

    Ref<SceneObject> root;
};

} // namespace Engine
