#pragma once

#include "engine/navigation/mesh/link_span.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

/// Joins two points of a mesh, however far apart, for as long as it is active and enabled.
class NavMeshLink final : public Component {
public:
    static Description<NavMeshLink> Describe();
    static Roster<NavMeshLink>& Running();

    /// These two are in the object's own space.
    Vector3 StartPoint() const { return local_.start; }
    void SetStartPoint(Vector3 point) { Change().start = point; }
    Vector3 EndPoint() const { return local_.end; }
    void SetEndPoint(Vector3 point) { Change().end = point; }
    /// World units.
    float Width() const { return local_.width; }
    void SetWidth(float width) { Change().width = width; }
    /// When not, it leads only from the start to the end.
    bool Bidirectional() const { return local_.bidirectional; }
    void SetBidirectional(bool bidirectional) { Change().bidirectional = bidirectional; }

    LinkSpan WorldSpan() const;

private:
    LinkSpan& Change();
    void OnEnable() override;
    void OnDisable() override;

    LinkSpan local_;
};

} // namespace Engine
