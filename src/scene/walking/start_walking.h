#pragma once

#include "core/vocabulary.h"
#include "engine/scene/content/text_asset.h"

namespace Quarlow::G7::Scene {

class NavMeshWalking;

/// Opens a scene for walking: bakes its mesh with the `CustomNavMeshBuilder` on `builder`, gives the actor
/// its agent where it stands, and tells the scripts. Without a blocking map nothing is blocked.
void StartWalking(const SceneObject& builder, Ref<Engine::TextAsset> blockingMap, NavMeshWalking& actor);

} // namespace Quarlow::G7::Scene
