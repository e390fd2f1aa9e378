#pragma once

namespace Quarlow::FileSystem {

/// Checks the version records that the application package ships, for a host to call once the engine has
/// opened the package and before the first scene: the updates and the mounts read them long after, and
/// could only retry. An application with content, a "gamedata" folder, ships the package "main", whose
/// record must be there; any other package that it ships may come without one. Each record is read as
/// `Engine::ReadPackageFile` reads, and must be an object that the update library and `VersionMeta` both
/// read, with the keys that they require. Raises `IoError` or `FormatError` naming the file and what is
/// wrong.
void CheckShippedPackages();

} // namespace Quarlow::FileSystem
