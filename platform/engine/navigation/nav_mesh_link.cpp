/*
 * Keeps a roster of the running links and notes each edit, enabling and disabling with Navigation,
 * which collects the world spans at its next refresh.
 */
#include "engine/navigation/nav_mesh_link.h"

#include "base/immortal.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Engine {

Description<NavMeshLink> NavMeshLink::Describe() {
    return Declare<NavMeshLink, Component>("Engine.NavMeshLink")
        .Field("startPoint", &NavMeshLink::StartPoint, &NavMeshLink::SetStartPoint)
        .Field("endPoint", &NavMeshLink::EndPoint, &NavMeshLink::SetEndPoint)
        .Field("width", &NavMeshLink::Width, &NavMeshLink::SetWidth)
        .Field("bidirectional", &NavMeshLink::Bidirectional, &NavMeshLink::SetBidirectional);
}

Roster<NavMeshLink>& NavMeshLink::Running() {
    return Immortal<Roster<NavMeshLink>>();
}

// The ends follow the object's transform; the width passes through unscaled.
LinkSpan NavMeshLink::WorldSpan() const {
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(local_.start), transform.TransformPoint(local_.end), local_.width,
            local_.bidirectional};
}

// The note precedes the caller's write, which works because it only sets a flag; the link is read
// at a later refresh.
LinkSpan& NavMeshLink::Change() {
    Navigation::NoteShapeChange();
    return local_;
}

void NavMeshLink::OnEnable() {
    Running().Add(this);
    Navigation::NoteShapeChange();
}

void NavMeshLink::OnDisable() {
    Running().Remove(this);
    Navigation::NoteShapeChange();
}

} // namespace Engine
