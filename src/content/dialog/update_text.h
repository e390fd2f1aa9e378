#pragma once

#include <string_view>

namespace Quarlow::G7::Update {

/// What the update screen says, in one language. A "Tips" text is for the line below the progress bar, and a
/// "Confirm" text for a panel. They are formats: one that ends in a unit takes a size in that unit, and the
/// comments name other arguments.
struct IUpdateText {
    std::string_view MainVersionText; ///< The version.
    std::string_view SubVersionText;  ///< The package's name, and its version.
    std::string_view Tips_CheckMainRes;
    std::string_view Tips_DownloadMainUpdateMeta;
    std::string_view Tips_DownloadMainUpdateMetaError;
    std::string_view Confirm_DownloadMainUpdateMetaErrorInfo;
    std::string_view Tips_CheckAppUpdate;
    std::string_view Tips_CheckAppUpdateError;
    std::string_view Confirm_CheckAppUpdateErrorInfo;
    std::string_view Tips_HasNewAppVersion;
    std::string_view Tips_CheckSubRes;
    std::string_view Tips_DownloadSubResUpdateMeta;
    std::string_view Tips_DownloadSubResUpdateMetaError;
    std::string_view Confirm_DownloadSubResUpdateMetaErrorInfo;
    std::string_view Tips_CheckNewResVersion;
    std::string_view Tips_CheckCachedRes;
    std::string_view Tips_HasNewVersion;
    std::string_view Confirm_HasNewAppVersion;
    std::string_view Tips_SelectVoice;
    std::string_view Confirm_VoicePackageSize_MB;
    std::string_view Confirm_PatchDownloadTips_KB;
    std::string_view Confirm_PatchDownloadTips_MB;
    std::string_view Tips_DownloadingPatches_KB; ///< The total, and how much is done.
    std::string_view Tips_DownloadingPatches_MB;
    std::string_view Confirm_DownloadingPatchesRetry_KB;
    std::string_view Confirm_DownloadingPatchesRetry_MB;
    std::string_view Tips_DownloadingPatchesError;
    std::string_view Tips_CheckCachedResError;
    std::string_view Confirm_CheckCachedResErrorRetry_KB;
    std::string_view Confirm_CheckCachedResErrorRetry_MB;
    std::string_view Tips_MergePatches;
    std::string_view Tips_MergePatchesInfo; ///< The total, and how many are done.
    std::string_view Tips_MergePatchesError;
    std::string_view Confirm_MergePatchesErrorInfo;
    std::string_view Tips_WillEnterGame;
    std::string_view Tips_DownloadSize;
};

extern const IUpdateText UpdateText_en;
extern const IUpdateText UpdateText_jp;
extern const IUpdateText UpdateText_kr;
extern const IUpdateText UpdateText_zh_Hans;

/// The language of this build's update screen.
struct UpdateLang {
    static constexpr std::string_view kLang = "kr";
    static constexpr const IUpdateText& kText = UpdateText_kr;
};

} // namespace Quarlow::G7::Update
