#pragma once

#include "base/random.h"
#include "core/vocabulary.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Scatters clouds under its object when it starts, and then drifts away with them. It places none without a
/// height map, templates or a positive density. Content whose area and density would try more than
/// `kMostPlaces` places is refused.
class CloudsGenerator final : public Component {
public:
    static Description<CloudsGenerator> Describe();

    /// Of those tried on average: a hundred times what the default density tries on the default area. Each
    /// may become an object, and a phone holds this many.
    static constexpr double kMostPlaces = 100'000;

    /// The spacing of the clouds, in world units.
    float density = 2;
    std::vector<AssetRef<SceneObject>> templates;
    /// Opposite corners of the area; their heights do not count.
    Vector3 startPos;
    Vector3 endPos{100, 0, 100};
    /// Green says where clouds are, and blue how large. It has the size of the area, but lies at the world's
    /// origin, and continues by its wrap mode.
    AssetRef<Engine::Texture2D> heightMap;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Whether the density is positive and the area has both sides, without which it places nothing.
    bool HasSteps() const;
    /// Why content may not have these steps, naming "Density", or empty when it may: steps that a float
    /// cannot take across the area, or more than `kMostPlaces` places on average.
    std::string Refusal() const;
    /// The places that the steps try on average, for an area with both sides. Many even draws keep close to
    /// it, even though each may take the least step.
    double ExpectedPlaces() const;
    void Validate();
    int Scatter();
    bool TryPlaceCloud(float x, float z, Random& random);
};

} // namespace Quarlow
