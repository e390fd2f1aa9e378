/*
 * Answers queries from the baked meshes and keeps these in line with the running obstacles and
 * links. The Note functions only set flags; the next query or Revision call does the refresh, so
 * many changes in between cost one. Each refresh that reshapes the meshes raises the revision, by
 * which agents learn that their paths may be stale.
 */
#include "engine/navigation/navigation.h"

#include "base/immortal.h"
#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_volumes.h"

namespace Engine {
namespace {

/// What the meshes were last told.
struct Shapes {
    std::vector<BlockedBox> carvings;
    std::vector<LinkSpan> links;

    bool operator==(const Shapes&) const = default;
};

// Set when a shape may have changed; Refresh still compares before it touches a mesh.
bool shapesMayDiffer = false;
// Forces a reshape even when the shapes are equal, as a newly baked mesh has not been told of
// them.
bool meshesDiffer = false;
std::uint64_t revision = 0;

struct Foothold {
    // Borrowed from a surface, so good only until its next bake or destruction.
    NavMesh* mesh = nullptr;
    MeshSpot spot;
};

Shapes CollectShapes() {
    Shapes shapes;
    NavMeshObstacle::Running().ForEach([&](const NavMeshObstacle& obstacle) {
        if (const std::optional<BlockedBox> box = obstacle.WorldBox()) {
            shapes.carvings.push_back(*box);
        }
    });
    NavMeshLink::Running().ForEach(
        [&](const NavMeshLink& link) { shapes.links.push_back(link.WorldSpan()); });
    return shapes;
}

void RefreshIfTold() {
    if (shapesMayDiffer || meshesDiffer) {
        Navigation::Refresh();
    }
}

std::optional<Foothold> FindFoothold(Vector3 point) {
    RefreshIfTold();
    std::optional<Foothold> nearest;
    NavMeshSurface::Baked().ForEach([&](NavMeshSurface& surface) {
        const std::optional<MeshSpot> spot = surface.BakedMesh()->Probe().Locate(point);
        // Only a strictly nearer spot wins, so on a tie the surface met first stays.
        if (spot && (!nearest || Distance(spot->position, point) < Distance(nearest->spot.position, point))) {
            nearest = Foothold{surface.BakedMesh(), *spot};
        }
    });
    return nearest;
}

} // namespace

std::optional<Vector3> Navigation::SamplePosition(Vector3 point) {
    const std::optional<Foothold> foothold = FindFoothold(point);
    return foothold ? std::optional(foothold->spot.position) : std::nullopt;
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    path.Clear();
    if (const std::optional<Foothold> start = FindFoothold(from)) {
        // The path is sought on the mesh of the start, even if the target is nearer to another.
        start->mesh->FindPath(start->spot, to, path);
    }
    return path.status != NavMeshPathStatus::Invalid;
}

std::optional<NavMeshHit> Navigation::MoveStraight(Vector3 from, Vector3 to) {
    const std::optional<Foothold> start = IsFinite(to) ? FindFoothold(from) : std::nullopt;
    return start ? std::optional(start->mesh->Probe().MoveStraight(start->spot, to)) : std::nullopt;
}

std::optional<NavMeshHit> Navigation::FindClosestEdge(Vector3 point) {
    const std::optional<Foothold> start = FindFoothold(point);
    return start ? std::optional(start->mesh->Probe().ClosestEdge(start->spot)) : std::nullopt;
}

std::uint64_t Navigation::Revision() {
    RefreshIfTold();
    return revision;
}

void Navigation::Refresh() {
    shapesMayDiffer = false;
    Shapes& applied = Immortal<Shapes>();
    Shapes shapes = CollectShapes();
    // The flag is cleared before the loop below, which may set it again.
    if (!std::exchange(meshesDiffer, false) && shapes == applied) {
        return;
    }
    applied = std::move(shapes);
    ++revision;
    NavMeshSurface::Baked().ForEach([&](NavMeshSurface& surface) {
        // A carve that a stop cut short is finished by the next refresh.
        if (!surface.BakedMesh()->Reshape(applied.carvings, applied.links)) {
            // The new shapes already count as applied, so without the flag the next refresh would
            // see no difference and return.
            meshesDiffer = true;
        }
    });
}

void Navigation::NoteShapeChange() {
    shapesMayDiffer = true;
}

void Navigation::NoteMeshChange() {
    meshesDiffer = true;
}

} // namespace Engine
