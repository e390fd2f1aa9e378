#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

/// The components that the dungeon editor leaves on scenes and templates.
namespace Quarlow::Editor::DungeonEditor {

namespace Runtime {

class TrapInfo final : public Component {
public:
    static Description<TrapInfo> Describe();

    int TrapID() const { return trapID_; }
    void SetTrapID(int id) { trapID_ = id; }
    int TypeID() const { return typeID_; }
    void SetTypeID(int id) { typeID_ = id; }

private:
    int trapID_ = 0;
    int typeID_ = 0;
};

} // namespace Runtime

/// The kinds of ground tile. Only the editor reads them.
namespace BuildTags {

/// A flat square.
class GroundQuad final : public Component {
public:
    static Description<GroundQuad> Describe();
};

/// Covers several cells.
class GroundNotQuadLarge final : public Component {
public:
    static Description<GroundNotQuadLarge> Describe();

    int rowCount = 1;
    int colCount = 1;
};

/// Any other shape.
class GroundNotQuad final : public Component {
public:
    static Description<GroundNotQuad> Describe();

    /// Writes the mesh's vertices to the engine log, and then those that are not white.
    void DebugVertexInfo() const;
};

} // namespace BuildTags
} // namespace Quarlow::Editor::DungeonEditor
