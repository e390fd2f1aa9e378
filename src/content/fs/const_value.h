#pragma once

/// The names that the file system and the updates share.
namespace Quarlow::FileSystem::ConstValue {

inline constexpr char kVersionMeta[] = "version.meta";
inline constexpr char kPatchMeta[] = "patch.meta";
inline constexpr char kAppUpdateMeta[] = "appupdate.meta";

/// The update scene's sounds, which are served from the internal root.
inline constexpr char kResName_Update[] = "update";
inline constexpr char kResName_Main[] = "main";
inline constexpr char kResName_Audio_zh_Hans[] = "audio-zh_Hans";
inline constexpr char kResName_Audio_ja_JP[] = "audio-ja_JP";
inline constexpr char kResName_Audio_ja_JP_Overseas[] = "audio-ja_JP_Overseas";
inline constexpr char kResName_Live2D[] = "live2d";
inline constexpr char kResName_Overseas_Live2D[] = "overseas_live2d";

// The folders inside a package's persistent folder.
inline constexpr char kOverlay_base[] = "base";
inline constexpr char kOverlay_res[] = "res";
inline constexpr char kOverlay_cache[] = "cache";
inline constexpr char kOverlay_temp[] = "temp";

} // namespace Quarlow::FileSystem::ConstValue
