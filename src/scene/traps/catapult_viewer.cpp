/*
 * Draws the expected flight of a catapult's shell as a row of dots with a landing marker, then
 * moves the shell along the same curve. `SetParameter` fixes the launch velocity and point and
 * draws the guide; `Fire` hides the guide and starts the flight, which the fixed steps advance.
 * Guide and flight both take their positions from `PositionAfter`, so the shell follows the dots.
 * Scripts are told of a hit or a landing through `OnCollision`. The dots sit in one pool that all
 * catapults share.
 */
#include "scene/traps/catapult_viewer.h"

#include "app/lua/lua_manager.h"
#include "assets/loader/resource_loader.h"
#include "base/format.h"
#include "base/immortal.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scene/maps/editor_markers.h"
#include "scene/objects/auto_release.h"
#include "scene/objects/game_scene_manager.h"
#include "scene/traps/magic_shell.h"
#include "scene/walking/free_walking.h"

#include <unordered_set>

namespace Quarlow::G7::Scene {
namespace {

// Existing objects are found again by these names, so an object that is spawned or adopted must
// carry exactly the same one.
constexpr std::string_view kRootName = "CatapultRoot";
constexpr std::string_view kBulletName = "shell";
constexpr std::string_view kTargetName = "target";
constexpr std::string_view kDotName = "GuideDot";

// Gravity's y points down and is negative; this is its size, which the flight time formula needs
// as a positive number.
constexpr float kFall = -Engine::Physics::kGravity.y;
constexpr float kCubeDotSize = 0.05F;
/// Keeps the marker clear of the ground.
constexpr Vector3 kMarkerLift{0, 0.01F, 0};

struct DotPool : std::vector<Ref<SceneObject>> {};

/// Without those that were destroyed.
DotPool& Dots() {
    // Each call may shorten the pool, so a position taken before a call need not hold after it.
    DotPool& dots = Immortal<DotPool>();
    std::erase_if(dots, [](Ref<SceneObject> dot) { return !dot; });
    return dots;
}

void HideDotsFrom(std::size_t first) {
    // Switching an object off can run other code, so the loop works on a copy of the pool and
    // checks each dot again.
    const DotPool dots = Dots();
    for (std::size_t i = first; i < dots.size(); ++i) {
        if (dots[i]) {
            dots[i]->SetActive(false);
        }
    }
}

void ShowAt(SceneObject& object, Vector3 position) {
    object.GetTransform().SetPosition(position);
    object.SetActive(true);
}

} // namespace

Description<CatapultViewer> CatapultViewer::Describe() {
    return Engine::Declare<CatapultViewer, Component>("Quarlow.G7.Scene.CatapultViewer")
        .Field("bulletTemplate", &CatapultViewer::bulletTemplate)
        .Field("dotTemplate", &CatapultViewer::dotTemplate)
        .Field("targetTemplate", &CatapultViewer::targetTemplate)
        .Field("dotInterval", &CatapultViewer::dotInterval)
        .Field("basePoint", &CatapultViewer::basePoint);
}

void CatapultViewer::SetParameter(float pitchangle, float angle, float power) {
    // Angles are in radians. The pitch splits the power into a level part and a rise. Since sin(π
    // - a) is sin a and cos(π - a) is -cos a, angle 0 points along -z and π/2 along +x.
    const float level = std::cos(pitchangle) * power;
    launchVelocity_ = {level * std::sin(kPi - angle), std::sin(pitchangle) * power,
                       level * std::cos(kPi - angle)};
    // The base may have moved since waking. The point is stored, so that `Fire` starts where the
    // guide was drawn from.
    launchPoint_ = LaunchPoint();
    DrawGuide();
}

float CatapultViewer::Fire() {
    HideDotsFrom(0);
    if (target_) {
        target_->SetActive(false);
    }
    if (!bullet_) {
        bullet_ = FindOrSpawn(bulletTemplate, bulletSource_, kBulletName);
    }
    // Another catapult may have fired it since.
    if (const Ref<MagicShell> shell = bullet_->GetComponentInChildren<MagicShell>(Inactive::Include)) {
        shell->SetCatapult(this);
    }
    ShowAt(*bullet_, launchPoint_);
    flying_ = true;
    period_ = 0;
    // The time until the shell is back at its launch height: a rise of 10 against a fall of 10
    // gives 2 seconds.
    return 2 * launchVelocity_.y / kFall;
}

void CatapultViewer::SetShellInfo(const std::string& assetBundleName, const std::string& assetName) {
    LoadTemplate(bulletTemplate, bulletSource_, assetBundleName, assetName);
}

void CatapultViewer::SetGuideDotInfo(const std::string& assetBundleName, const std::string& assetName) {
    LoadTemplate(dotTemplate, dotSource_, assetBundleName, assetName);
}

void CatapultViewer::SetGuideTargetInfo(const std::string& assetBundleName, const std::string& assetName) {
    LoadTemplate(targetTemplate, targetSource_, assetBundleName, assetName);
}

void CatapultViewer::OnShellTrigger(const SceneObject& other) {
    // An object that has `FreeWalking` does not count as a hit, even if it carries trap
    // information.
    const auto trap = other.GetComponent<Editor::DungeonEditor::Runtime::TrapInfo>();
    if (trap && !other.GetComponent<FreeWalking>()) {
        // Ends the flight, so the next fixed step does not report a landing as well.
        flying_ = false;
        Lua::LuaManager::OnCollision(Format("trap {0}", trap->TrapID()));
    }
}

void CatapultViewer::OnWake() {
    const Ref<SceneObject> root =
        GameSceneManager::GetSceneRootObject(GameSceneManager::GetActiveSceneName());
    // The first catapult to wake creates the root, and later ones in the scene find it. It must
    // exist before `AdoptDots`, which reads its children.
    dotRoot_ = root ? root->FindChild(kRootName) : nullptr;
    if (!dotRoot_) {
        dotRoot_ = SceneObject::Create(std::string(kRootName));
        dotRoot_->SetParent(root);
    }
    AdoptDots();
    launchPoint_ = LaunchPoint();
}

void CatapultViewer::OnFixedStep() {
    // A shell destroyed in flight ends the flight without a report.
    flying_ = flying_ && bullet_;
    if (!flying_) {
        return;
    }
    period_ += Time::kFixedDeltaTime;
    // Computed from the launch each time, not added up step by step, so errors do not accumulate.
    const Vector3 position = PositionAfter(period_);
    bullet_->GetTransform().SetPosition(position);
    // The ground is at height 0. Clearing the flag also limits the landing report to one per
    // flight.
    flying_ = position.y > 0;
    if (!flying_) {
        Lua::LuaManager::OnCollision("trap -1");
    }
}

void CatapultViewer::OnDestroy() {
    // Forgets the dots of other catapults too, but destroys none; `DrawGuide` can adopt them again
    // from the root.
    Dots().clear();
}

void CatapultViewer::LoadTemplate(Ref<SceneObject>& field, Source& source, const std::string& assetBundleName,
                                  const std::string& assetName) {
    // A template that is already set wins, whether it came from the scene, a script or an earlier
    // call.
    if (!field) {
        const auto [handle, asset] =
            Assets::ResourceLoader::LoadAssetSync<SceneObject>(assetBundleName, assetName);
        field = *asset;
        source = {assetBundleName, assetName, Assets::AssetLease(handle)};
    }
}

SceneObject& CatapultViewer::Spawn(SceneObject& original, Source& source, std::string_view name) {
    SceneObject& instance = *Engine::Instantiate(original, *dotRoot_);
    instance.SetName(std::string(name));
    // A template that was assigned directly has no asset name, so its copies have no load to give
    // back.
    if (!source.assetName.empty()) {
        AutoRelease::Attach(instance, source.assetBundleName, source.assetName, std::move(source.load));
    }
    return instance;
}

SceneObject& CatapultViewer::FindOrSpawn(Ref<SceneObject> original, Source& source, std::string_view name) {
    // Catapults with the same root share the object of this name, whichever of them spawned it.
    const Ref<SceneObject> found = dotRoot_->FindChild(name);
    return found ? *found : Spawn(*original, source, name);
}

SceneObject& CatapultViewer::MakeDot() {
    if (dotTemplate) {
        return Spawn(*dotTemplate, dotSource_, kDotName);
    }
    SceneObject& cube = Engine::MeshRenderer::CreatePrimitive(Engine::MeshShape::Cube).Owner();
    cube.SetName(std::string(kDotName));
    cube.GetTransform().SetLocalScale(Vector3::One() * kCubeDotSize);
    cube.SetParent(dotRoot_);
    return cube;
}

void CatapultViewer::AdoptDots() const {
    DotPool& dots = Dots();
    // Starts with the pooled dots, so that a child already in the pool is not added twice.
    std::unordered_set<Ref<SceneObject>> known(dots.begin(), dots.end());
    for (const Ref<SceneObject> child : dotRoot_->Children()) {
        if (child->Name() == kDotName && known.insert(child).second) {
            dots.push_back(child);
        }
    }
}

void CatapultViewer::DrawGuide() {
    // Another catapult's destruction has emptied the pool, perhaps.
    if (Dots().empty()) {
        AdoptDots();
    }
    const float rise = launchVelocity_.y;
    // The later time at which the height is 0. With a rise of 10, a fall of 10 and a launch height
    // of 15, the root is 20 and the flight takes 3 seconds.
    const float flightTime = (rise + std::sqrt(rise * rise + 2 * kFall * launchPoint_.y)) / kFall;
    const int count = DotCount(flightTime);
    for (int i = 0; i < count; ++i) {
        // The pool only grows here; dots left over from a longer guide are hidden after the loop.
        if (i >= std::ssize(Dots())) {
            const Ref<SceneObject> dot = MakeDot();
            Dots().push_back(dot);
        }
        ShowAt(*At(Dots(), i),
               PositionAfter(flightTime * static_cast<float>(i + 1) / static_cast<float>(count + 2)));
    }
    HideDotsFrom(static_cast<std::size_t>(count));

    if (!target_) {
        target_ = FindOrSpawn(targetTemplate, targetSource_, kTargetName);
    }
    // A launch point too far below the ground puts a negative number under the root. The time is
    // then not a number, no dots are shown and the marker is hidden.
    if (const Vector3 landing = PositionAfter(flightTime); IsFinite(landing)) {
        ShowAt(*target_, landing + kMarkerLift);
    } else {
        target_->SetActive(false);
    }
}

/// The flight is cut into equal intervals. A dot ends each but the last two.
int CatapultViewer::DotCount(float flightTime) const {
    // Written as a negated comparison, so that an interval that is not a number is refused too.
    if (!std::isfinite(flightTime) || !(dotInterval > 0)) {
        return 0;
    }
    // A flight of 2 seconds at an interval of 0.3 is cut into 7 parts, which gives 5 dots, 2/7 of
    // a second apart. The lower bound of 2 gives a short flight no dots instead of a negative
    // count.
    return Clamp(CeilToInt(flightTime / dotInterval), 2, kMostDots + 2) - 2;
}

Vector3 CatapultViewer::LaunchPoint() const {
    // Without a base point the shell starts from the catapult's own position.
    return (basePoint ? basePoint->GetTransform() : GetTransform()).Position();
}

Vector3 CatapultViewer::PositionAfter(float seconds) const {
    return launchPoint_ + launchVelocity_ * seconds + Engine::Physics::kGravity * (seconds * seconds / 2);
}

} // namespace Quarlow::G7::Scene
