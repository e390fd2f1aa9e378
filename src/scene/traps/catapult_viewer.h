#pragma once

#include "assets/loader/asset_lease.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <string>

namespace Quarlow::G7::Scene {

/// Aims and fires a shell. The scripts hear "trap <id>" for a hit and "trap -1" when it reaches the ground.
///
/// The shell, the target marker and the guide dots lie under "CatapultRoot", below the active scene's first
/// root. All catapults share them, and they last as long as the scene.
class CatapultViewer final : public Component {
public:
    static constexpr int kMostDots = 256;

    static Description<CatapultViewer> Describe();

    /// Aims, and draws the guide. The angles are radians; at an `angle` of 0 it fires towards world -z. A
    /// shell in flight changes over to the new curve.
    void SetParameter(float pitchangle, float angle, float power);
    /// Returns the seconds until the shell is back at the height of its launch.
    float Fire();

    /// Each loads its template, unless that is set, and raises when it is missing.
    void SetShellInfo(const std::string& assetBundleName, const std::string& assetName);
    void SetGuideDotInfo(const std::string& assetBundleName, const std::string& assetName);
    void SetGuideTargetInfo(const std::string& assetBundleName, const std::string& assetName);

    /// The shell has begun to touch that object.
    void OnShellTrigger(const SceneObject& other);

    Ref<SceneObject> bulletTemplate;
    /// Without one the dots are small cubes.
    Ref<SceneObject> dotTemplate;
    Ref<SceneObject> targetTemplate;
    /// Seconds of flight between dots. There are none unless it is positive.
    float dotInterval = 0;
    /// Where the shell starts, if not at the catapult.
    Ref<SceneObject> basePoint;

private:
    /// The load of a template. The first instance takes it over, since that may outlast the catapult.
    struct Source {
        std::string assetBundleName;
        std::string assetName;
        Assets::AssetLease load;
    };

    void OnWake() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    static void LoadTemplate(Ref<SceneObject>& field, Source& source, const std::string& assetBundleName,
                             const std::string& assetName);
    SceneObject& Spawn(SceneObject& original, Source& source, std::string_view name);
    SceneObject& FindOrSpawn(Ref<SceneObject> original, Source& source, std::string_view name);
    SceneObject& MakeDot();
    void AdoptDots() const;

    void DrawGuide();
    int DotCount(float flightTime) const;
    Vector3 LaunchPoint() const;
    Vector3 PositionAfter(float seconds) const;

    Source bulletSource_;
    Source dotSource_;
    Source targetSource_;
    Ref<SceneObject> dotRoot_;
    Ref<SceneObject> bullet_;
    Ref<SceneObject> target_;
    Vector3 launchPoint_;
    Vector3 launchVelocity_;
    /// Seconds since the launch.
    float period_ = 0;
    bool flying_ = false;
};

} // namespace Quarlow::G7::Scene
