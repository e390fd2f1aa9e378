#pragma once

namespace Quarlow {

/// The numbers of the game's own layers; -1 for one that the package does not name. The first call looks all
/// of them up for good.
class Layers {
public:
    static int ObstacleColliderLayerID() { return Resolved().obstacleCollider; }
    static int SceneObjectClickLayerID() { return Resolved().sceneObjectClick; }
    static int YardCharacterLayerID() { return Resolved().yardCharacter; }
    static int FurnitureLayerID() { return Resolved().furniture; }
    static int InvisibleLayerID() { return Resolved().invisible; }
    static int NewDemoFighterLayerID() { return Resolved().newDemoFighter; }

private:
    struct Ids {
        int obstacleCollider;
        int sceneObjectClick;
        int yardCharacter;
        int furniture;
        int invisible;
        int newDemoFighter;
    };

    static const Ids& Resolved();
};

} // namespace Quarlow
