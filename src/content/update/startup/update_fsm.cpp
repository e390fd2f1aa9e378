/*
 * Wires the start-up update as a graph: the states are added first, then the parameters that guard
 * the edges, then the edges themselves. A state ends by setting its "Finish" parameter through
 * `SetTrue`, and flags such as "hasSubRes" and "newVersion" pick the branch. No edge leads
 * backwards, so a state that must try again does so before it sets its finish flag.
 */
#include "content/update/startup/update_fsm.h"

#include "content/update/startup/check_states.h"
#include "content/update/startup/install_states.h"

namespace Quarlow::FileSystem::Update {
namespace {

/// Parameters, and the values that they must have.
using Flags = std::initializer_list<std::pair<const char*, bool>>;

// Puts one equality condition on the edge for each pair.
void When(FSM::FSM::Graph& transition, Flags flags) {
    for (const auto& [name, value] : flags) {
        transition.AddCondition(name, FSM::Operator::EQ, value);
    }
}

} // namespace

UpdateFSM::UpdateFSM() {
    using namespace State;

    AddState<MainResCheck>(true);
    AddState<MainResUpdateMeta>();
    AddState<AppUpdate>();
    AddState<SubResCheck>();
    AddState<SubResUpdateMeta>();
    AddState<HasNewVersion>();
    AddState<SelectVoicePackage>();
    AddState<DownloadPatch>();
    AddState<MergePatch>();
    AddState<Clean>();

    // Nothing sets "skipUpdate" or "needSelectAssets" at present.
    for (const char* name :
         {"MainResCheckFinish", "MainResUpdateMetaFinish", "AppUpdateFinish", "SubResCheckFinish",
          "SubResUpdateMetaFinish", "HasNewVersionFinish", "SelectVoicePackageFinish", "DownloadPatchFinish",
          "MergePatchFinish", "CleanFinish", "skipUpdate", "newVersion", "hasSubRes", "needSelectAssets"}) {
        // With every finish flag false at first, no edge is open until its source state reports.
        // The names are plain strings that the states repeat, so a rename has to be made on both
        // sides.
        InitParm(name, false);
    }

    When(AddGraph<MainResCheck, MainResUpdateMeta>(), {{"MainResCheckFinish", true}, {"skipUpdate", false}});
    When(AddGraph<MainResCheck, Clean>(), {{"MainResCheckFinish", true}, {"skipUpdate", true}});
    When(AddGraph<MainResUpdateMeta, AppUpdate>(), {{"MainResUpdateMetaFinish", true}});
    // With "hasSubRes" and "newVersion" both false, the path is MainResCheck, MainResUpdateMeta,
    // AppUpdate, HasNewVersion, Clean.
    When(AddGraph<AppUpdate, SubResCheck>(), {{"AppUpdateFinish", true}, {"hasSubRes", true}});
    When(AddGraph<AppUpdate, HasNewVersion>(), {{"AppUpdateFinish", true}, {"hasSubRes", false}});
    When(AddGraph<SubResCheck, SubResUpdateMeta>(), {{"SubResCheckFinish", true}});
    When(AddGraph<SubResUpdateMeta, HasNewVersion>(), {{"SubResUpdateMetaFinish", true}});
    When(AddGraph<HasNewVersion, SelectVoicePackage>(),
         {{"HasNewVersionFinish", true}, {"hasSubRes", true}, {"needSelectAssets", true}});
    When(AddGraph<HasNewVersion, DownloadPatch>(), {{"HasNewVersionFinish", true}, {"newVersion", true}});
    When(AddGraph<HasNewVersion, Clean>(), {{"HasNewVersionFinish", true}, {"newVersion", false}});
    When(AddGraph<SelectVoicePackage, DownloadPatch>(),
         {{"SelectVoicePackageFinish", true}, {"newVersion", true}});
    When(AddGraph<SelectVoicePackage, Clean>(), {{"SelectVoicePackageFinish", true}, {"newVersion", false}});
    When(AddGraph<DownloadPatch, MergePatch>(), {{"DownloadPatchFinish", true}});
    // Both branches end in Clean, so packages are mounted even when nothing was downloaded.
    When(AddGraph<MergePatch, Clean>(), {{"MergePatchFinish", true}});
    When(AddStopGraph<Clean>(), {{"CleanFinish", true}});
}

} // namespace Quarlow::FileSystem::Update
