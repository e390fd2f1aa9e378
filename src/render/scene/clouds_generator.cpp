/*
 * Fills an area with clouds at random spacing, guided by a height map, and moves them with the
 * wind. Validate rejects unsuitable content at load, and OnStart repeats the check before Scatter
 * walks the area row by row and TryPlaceCloud decides on each place. The clouds become children of
 * this object, so OnFrame needs to move only the object.
 */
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
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        throw ArgumentError("its " + refusal);
    }
}

void CloudsGenerator::OnStart() {
    // The fields are public and can change after loading, so the check is repeated. Here a refusal
    // is logged and places no clouds, where Validate throws.
    const std::string refusal = Refusal();
    if (!refusal.empty()) {
        Engine::EngineLog::Error(Format("The clouds of {0:q}: {1}", Owner().Path(), refusal));
    }
    // Scatter relies on all of these: positive steps end its loops, and TryPlaceCloud reads the
    // map, picks a template and divides by the area's sides.
    const bool canPlace = refusal.empty() && HasSteps() && heightMap && !templates.empty();
    Engine::EngineLog::Log(std::to_string(canPlace ? Scatter() : 0));
}

void CloudsGenerator::OnFrame() {
    GetTransform().Translate(kWind * Time::DeltaTime(), Engine::Space::World);
}

bool CloudsGenerator::HasSteps() const {
    return density > 0 && startPos.x < endPos.x && startPos.z < endPos.z;
}

std::string CloudsGenerator::Refusal() const {
    // Content without steps is not refused, as it just places nothing.
    if (!HasSteps()) {
        return {};
    }
    // Each step is added to a coordinate of the area: the largest must be a float, and the least must move
    // the farthest coordinate, since every nearer one has as fine a spacing.
    if (!std::isfinite(density * 5)) {
        return Format("\"Density\" {0} takes steps too large for a float", density);
    }
    const float farthest =
        std::max({std::abs(startPos.x), std::abs(startPos.z), std::abs(endPos.x), std::abs(endPos.z)});
    // A step that rounds away would leave the loops in Scatter running forever. Near 100, floats
    // lie about 7.6e-6 apart, so a step of 1e-6 changes nothing. An infinite coordinate fails this
    // test too.
    if (!(farthest + density / 5 > farthest)) {
        return Format(
            "\"Density\" {0} takes steps too small to cross the area, whose farthest coordinate is {1}",
            density, farthest);
    }
    if (const double places = ExpectedPlaces(); places > kMostPlaces) {
        return Format("\"Density\" {0} would try some {1:0} places on the area, and clouds try at most {2:0}",
                      density, places, kMostPlaces);
    }
    return {};
}

double CloudsGenerator::ExpectedPlaces() const {
    // A row's step is drawn from 0.5 to 1.5 Density, and a place's from 0.2 to 5.
    const auto steps = [](float from, float to, double meanStep) {
        // Widening before the subtraction keeps two far corners from overflowing a float.
        return (static_cast<double>(to) - from) / meanStep + 1;
    };
    // The mean of 0.2 and 5 is 2.6. The defaults give 51 rows of about 20.2 places, some 1,032 in
    // all.
    return steps(startPos.z, endPos.z, density) * steps(startPos.x, endPos.x, density * 2.6);
}

int CloudsGenerator::Scatter() {
    Random random(Engine::Application::NextSeed());
    int count = 0;
    for (float z = startPos.z; z < endPos.z;) {
        // The step comes before the placing, so no cloud sits exactly on the starting corner, and
        // the last row or place can land past the far edge.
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
    // Scales world units to pixels: on a side of 100 with a map 256 pixels wide, x = 50 reads
    // column 128. The start position is not subtracted, because the map is anchored at the world's
    // origin.
    const Color pixel =
        heightMap->GetPixel(TruncateToInt(x * mapSize.x / area.x), TruncateToInt(z * mapSize.y / area.z));
    if (pixel.g < kLeastGreen) {
        return false;
    }
    const Ref<SceneObject> source = templates[random.Next(static_cast<int>(templates.size()))];
    // An empty template slot is allowed; a place that draws it stays bare and is not counted.
    const Ref<SceneObject> cloud = source ? Engine::Instantiate(*source, {x, kAltitude, z}, {}) : nullptr;
    if (!cloud) {
        return false;
    }
    // Blue scales width and depth alike, so 0.5 gives a cloud 100 by 100, while the thickness
    // stays at 10.
    cloud->GetTransform().SetLocalScale({pixel.b * kFullWidth, kThickness, pixel.b * kFullWidth});
    cloud->SetParent(OwnerRef());
    return true;
}

} // namespace Quarlow
