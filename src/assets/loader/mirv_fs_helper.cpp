/*
 * Maps a bundle name to a package and path, and opens or looks up the file there. Names with
 * "live2d/" in them keep their path in a package of their own; others go under "resources" in the
 * main one.
 */
#include "assets/loader/mirv_fs_helper.h"

#include "base/text.h"
#include "content/fs/const_value.h"
#include "content/fs/mirv_fs.h"
#include "core/path.h"

namespace Quarlow::Assets {
namespace {

using FileSystem::MirvFS;
using namespace FileSystem::ConstValue;

MirvFSHelper::Location InMainPackage(const std::string& assetBundleName) {
    return {kResName_Main, Path::PathCombineSimple("resources", assetBundleName)};
}

} // namespace

MirvFSHelper::Location MirvFSHelper::Locate(const std::string& assetBundleName) {
    if (!Base::Contains(assetBundleName, "live2d/")) {
        return InMainPackage(assetBundleName);
    }
    // "overseas_live2d/" itself contains "live2d/", so both kinds get past the test above and are
    // told apart only here.
    return {Base::Contains(assetBundleName, "overseas_live2d/") ? kResName_Overseas_Live2D : kResName_Live2D,
            assetBundleName};
}

std::shared_ptr<Base::SeekableInput> MirvFSHelper::Open(const std::string& assetBundleName) {
    const auto [package, path] = Locate(assetBundleName);
    const auto stream = MirvFS::OpenFile(package, path);
    // A stream that cannot be read counts as a missing file.
    return stream && stream->CanRead() ? stream : nullptr;
}

bool MirvFSHelper::FileExist(const std::string& assetBundleName) {
    const auto [package, path] = InMainPackage(assetBundleName);
    return MirvFS::IsFileExist(package, path);
}

} // namespace Quarlow::Assets
