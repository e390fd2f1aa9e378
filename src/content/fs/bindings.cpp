/*
 * Exposes the package file system to Lua in three groups: the `MirvFS` calls, the streams they
 * open and the version records. A script starts from a static call and works on the stream or
 * record it gets back. `Read` and `Write` are adapted for scripts, while the other functions bind
 * C++ members directly.
 */
#include "content/fs/meta/version_meta.h"
#include "content/fs/mirv_fs.h"
#include "content/fs/registration.h"
#include "lua/registry.h"

#include <algorithm>

namespace Quarlow::FileSystem {
namespace {

using Overlay::VersionMeta;
using Overlay::VersionMetaSubResourceInfo;
using Scripting::Registry;
using Scripting::Select;
using Stream = std::shared_ptr<MirvFileStream>;

/// A Lua string cannot be filled, so scripts get the bytes as the result: empty at the end, nil on failure.
std::optional<std::string> ReadBytes(MirvFileStream& stream, std::int32_t count) {
    // A stream that cannot be read counts as having nothing available and is not asked for its
    // length or position. `Read` is still called below, with no room to fill, and its result
    // decides between empty and nil.
    const std::int64_t available = stream.CanRead() ? stream.Length() - stream.Position() : 0;
    // A request for 1000 bytes with 300 left makes a buffer of 300, so a huge count costs no
    // memory. A negative count, or a position past the end, becomes zero and not a wrapped,
    // enormous size. The outcome never exceeds the 32-bit count, so the cast below loses nothing.
    std::string bytes(std::max<std::int64_t>(std::min<std::int64_t>(count, available), 0), '\0');
    const std::int32_t result = stream.Read(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    if (result < 0) {
        return std::nullopt;
    }
    // `Read` may deliver less than the buffer holds; the unfilled zero bytes are cut off so that
    // the script does not take them for data.
    bytes.resize(static_cast<std::size_t>(result));
    return bytes;
}

// `Select` names one C++ overload by its signature. Both overloads of `OpenFile` and of
// `IsFileExist` share a Lua name, and differ in whether a second argument is given.
void BindFacade(Registry& registry) {
    registry.Class("Quarlow.FileSystem.MirvFS")
        .ThreadSafe()
        .Static<&MirvFS::GetValidResNames>("GetValidResNames")
        .Static<&MirvFS::GetVersion>("GetVersion")
        .Static<&MirvFS::GetVersionMeta>("GetVersionMeta")
        .Static<Select<Stream(std::string_view)>(&MirvFS::OpenFile)>("OpenFile")
        .Static<Select<Stream(std::string_view, std::string)>(&MirvFS::OpenFile)>("OpenFile")
        .Static<Select<bool(std::string_view)>(&MirvFS::IsFileExist)>("IsFileExist")
        .Static<Select<bool(std::string_view, const std::string&)>(&MirvFS::IsFileExist)>("IsFileExist")
        .Static<&MirvFS::GetFileNativePath>("GetFileNativePath")
        .Static<&MirvFS::GetFileNativePathInInternalRoot>("GetFileNativePathInInternalRoot")
        .Static<&MirvFS::OpenFileInInternalRoot>("OpenFileInInternalRoot")
        .Static<&MirvFS::HasInternalRoot>("HasInternalRoot");
}

void BindStream(Registry& registry) {
    registry.Enum<SeekOrigin>("Quarlow.FileSystem.SeekOrigin");

    // `Close` and `Dispose` are the same call. `Write` takes no data from the script: it passes on
    // an empty buffer and a zero count, so a script meets the stream's own response to writing but
    // cannot store bytes. `Position` has a setter as well as a getter.
    registry.Class<MirvFileStream>("Quarlow.FileSystem.MirvFileStream")
        .ThreadSafe()
        .Property<&MirvFileStream::CanRead>("CanRead")
        .Property<&MirvFileStream::CanSeek>("CanSeek")
        .Property<&MirvFileStream::CanWrite>("CanWrite")
        .Property<&MirvFileStream::Length>("Length")
        .Property<&MirvFileStream::Position, &MirvFileStream::SetPosition>("Position")
        .Method<&MirvFileStream::Seek>("Seek")
        .Method<&ReadBytes>("Read")
        .Method<&MirvFileStream::Flush>("Flush")
        .Method<&MirvFileStream::SetLength>("SetLength")
        .Method("Write", [](MirvFileStream& stream) { stream.Write({}, 0, 0); })
        .Method<&MirvFileStream::Dispose>("Dispose")
        .Method<&MirvFileStream::Dispose>("Close");
}

void BindVersionRecord(Registry& registry) {
    registry.Class<VersionMetaSubResourceInfo>("Quarlow.FileSystem.Overlay.VersionMetaSubResourceInfo")
        .ThreadSafe()
        .Field<&VersionMetaSubResourceInfo::require>("Require")
        .Field<&VersionMetaSubResourceInfo::versionServer>("VersionServer");

    // The properties are bound to getters alone, so this class offers scripts no way to assign
    // them.
    registry.Class<VersionMeta>("Quarlow.FileSystem.Overlay.VersionMeta")
        .ThreadSafe()
        .Property<&VersionMeta::Name>("Name")
        .Property<&VersionMeta::Version>("Version")
        .Property<&VersionMeta::FromVersion>("FromVersion")
        .Property<&VersionMeta::CleanExternal>("CleanExternal")
        .Method<&VersionMeta::GetVersionString>("GetVersionString")
        .Method<&VersionMeta::GetVersionServer>("GetVersionServer")
        .Method<&VersionMeta::GetRelocateServer>("GetRelocateServer")
        .Method<&VersionMeta::GetSubResource>("GetSubResource");
}

} // namespace

// The entry point for this group of bindings; each helper adds its own classes to the same
// registry.
void BindFileSystem(Registry& registry) {
    BindFacade(registry);
    BindStream(registry);
    BindVersionRecord(registry);
}

} // namespace Quarlow::FileSystem
