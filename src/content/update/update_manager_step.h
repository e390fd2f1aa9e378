/*
 * Names the points of an update that are announced to the screen, so that `UpdateEvents` can pair
 * each with an event. Steps ending in Fail or Error stand beside the step whose failure they
 * report.
 */
#pragma once

#include "base/enum_names.h"

namespace Quarlow::FileSystem::Update {

enum class UpdateManagerStep {
    // The value before the first announcement. It has no event, so it must not be posted.
    None,
    CheckMainRes,
    DownloadMainUpdateMeta,
    DownloadMainUpdateMetaFail,
    DownloadAppUpdateMeta,
    DownloadAppUpdateMetaFail,
    HasNewAppVersion, ///< The update stops here for good.
    CheckSubRes,
    DownloadSubUpdateMeta,
    DownloadSubUpdateMetaFail,
    CheckNewVersion,
    HasNewVersion, ///< Waits for leave to download.
    SelectVoicePackage,
    DownloadPatches,
    DownloadPatchesFail,
    CheckDownloadPatches,
    CheckDownloadPatchesError,
    Merge,
    MergeFail,
    Clean,
};

constexpr auto EnumNames(UpdateManagerStep) {
    using enum UpdateManagerStep;
    // Lists the enumerators by hand, so a new step has to be added here as well.
    return Base::Enumerators<None, CheckMainRes, DownloadMainUpdateMeta, DownloadMainUpdateMetaFail,
                             DownloadAppUpdateMeta, DownloadAppUpdateMetaFail, HasNewAppVersion, CheckSubRes,
                             DownloadSubUpdateMeta, DownloadSubUpdateMetaFail, CheckNewVersion, HasNewVersion,
                             SelectVoicePackage, DownloadPatches, DownloadPatchesFail, CheckDownloadPatches,
                             CheckDownloadPatchesError, Merge, MergeFail, Clean>();
}

} // namespace Quarlow::FileSystem::Update
