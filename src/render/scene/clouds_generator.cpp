#include "render/scene/clouds_generator.h"

#include "base/format.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

namespace Quarlow {
namespace {

constexpr float kLeastGreen = 0.75F;
constexpr float kAltitude = 150;
constexpr float kFullWidth = 200;
constexpr float kThickness = 10;
constexpr Vector3 kWind{0, 0, -100};

} // namespace

Description<CloudsGenerator> CloudsGenerator::Describe() {
    return Engine::Declare<CloudsGenerator, Component>("Quarlow.CloudsGenerator")
        .Field("Density", &CloudsGenerator::density)
        .Field("Templates", &CloudsGenerator::templates)
        .Field("StartPos", &CloudsGenerator::startPos)
        .Field("EndPos", &CloudsGenerator::endPos)
        .Field("HeightMap", &CloudsGenerator::heightMap)
        .AfterLoad(&CloudsGenerator::Validate);
}

void CloudsGenerator::Validate() {
    if (CanCrossArea() && MostPlaces() > kMostPlaces) {
        throw ArgumentError(
            Format("its area and \"Density\" {0} may try {1} places, and clouds may try at most {2}", density,
                   MostPlaces(), kMostPlaces));
    }
}

void CloudsGenerator::OnStart() {
    const bool tooMany = CanCrossArea() && MostPlaces() > kMostPlaces;
    if (tooMany) {
        Engine::EngineLog::Error(Format("The clouds of {0:q} may try {1} places, more than {2}",
                                        Owner().Path(), MostPlaces(), kMostPlaces));
    }
    const bool canPlace = !tooMany && CanCrossArea() && heightMap && !templates.empty();
    Engine::EngineLog::Log(std::to_string(canPlace ? Scatter() : 0));
}

void CloudsGenerator::OnFrame() {
    GetTransform().Translate(kWind * Time::DeltaTime(), Engine::Space::World);
}

/// Whether the least step changes every coordinate of the area, in floats.
bool CloudsGenerator::CanCrossArea() const {
    const float farthest =
        std::max({std::abs(startPos.x), std::abs(startPos.z), std::abs(endPos.x), std::abs(endPos.z)});
    return farthest + density / 5 > farthest;
}

double CloudsGenerator::MostPlaces() const {
    const auto steps = [](float from, float to, float least) {
        return from < to ? std::ceil((static_cast<double>(to) - from) / least) + 1 : 0.0;
    };
    return steps(startPos.z, endPos.z, density * 0.5F) * steps(startPos.x, endPos.x, density / 5);
}

int CloudsGenerator::Scatter() {
    Random random(Engine::Application::NextSeed());
    int count = 0;
    for (float z = startPos.z; z < endPos.z;) {
        z += random.Range(density * 0.5F, density * 1.5F);
        for (float x = startPos.x; x < endPos.x;) {
            x += random.Range(density / 5, density * 5);
            count += TryPlaceCloud(x, z, random) ? 1 : 0;
        }
    }
    return count;
}

bool CloudsGenerator::TryPlaceCloud(float x, float z, Random& random) {
    const Vector2 mapSize = ToVector2({heightMap->Width(), heightMap->Height()});
    const Vector3 area = endPos - startPos;
    const Color pixel =
        heightMap->GetPixel(TruncateToInt(x * mapSize.x / area.x), TruncateToInt(z * mapSize.y / area.z));
    if (pixel.g < kLeastGreen) {
        return false;
    }
    const Ref<SceneObject> source = templates[random.Next(static_cast<int>(templates.size()))];
    const Ref<SceneObject> cloud = source ? Engine::Instantiate(*source, {x, kAltitude, z}, {}) : nullptr;
    if (!cloud) {
        return false;
    }
    cloud->GetTransform().SetLocalScale({pixel.b * kFullWidth, kThickness, pixel.b * kFullWidth});
    cloud->SetParent(OwnerRef());
    return true;
}

} // namespace Quarlow
