/*
 * Reads the scripts' files from two folders of the package "main". Both readers get a stream from
 * `OpenInMain` and turn it into text with `ReadWhole`, which answers with nothing when the file
 * cannot be read. Editor mode is tested first, so that no stream is opened there.
 */
#include "app/lua/mirv_fs_helper.h"

#include "assets/loader/resource_loader.h"
#include "content/fs/const_value.h"
#include "content/fs/mirv_fs.h"
#include "core/path.h"
#include "core/vocabulary.h"

namespace Quarlow::Lua {
namespace {

using Assets::ResourceLoader;
using FileSystem::MirvFileStream;

constexpr std::string_view kLuaFolder = "luacode";

std::shared_ptr<MirvFileStream> OpenInMain(std::string_view folder, std::string_view path) {
    auto stream = FileSystem::MirvFS::OpenFile(FileSystem::ConstValue::kResName_Main,
                                               Path::PathCombineSimple(folder, path));
    // A null stream means that the package is not mounted. A missing file still gives a stream,
    // but one whose `CanRead()` is false.
    if (!stream) {
        throw NullReference("the package \"main\" is not mounted");
    }
    return stream;
}

std::shared_ptr<MirvFileStream> OpenLua(std::string_view path) {
    return OpenInMain(kLuaFolder, path);
}

std::shared_ptr<MirvFileStream> OpenCfg(std::string_view path) {
    return OpenInMain("cfg", path);
}

std::optional<std::string> ReadWhole(MirvFileStream& stream) {
    if (!stream.CanRead() || stream.Length() <= 0) {
        return std::nullopt;
    }
    // Only a read error counts as an absent file; anything else that is raised goes on to the
    // caller.
    try {
        return stream.ReadToEnd();
    } catch (const IoError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> MirvFSHelper::ReadLua(std::string_view path) {
    return ResourceLoader::IsEditorMode() ? std::nullopt : ReadWhole(*OpenLua(path));
}

std::optional<std::string> MirvFSHelper::ReadCfg(std::string_view path) {
    return ResourceLoader::IsEditorMode() ? std::nullopt : ReadWhole(*OpenCfg(path));
}

bool MirvFSHelper::LuaExists(std::string_view path) {
    return !ResourceLoader::IsEditorMode() && OpenLua(path)->CanRead();
}

std::string MirvFSHelper::LuaPath(std::string_view path) {
    return Path::PathCombineSimple(kLuaFolder, path);
}

} // namespace Quarlow::Lua
