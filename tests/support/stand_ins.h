#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Testing {

/// What can stand in the place of a file that the client reads back from its data folder.
enum class StandIn {
    File,
    LinkInside,   ///< To a file beside it.
    LinkOutside,  ///< To a file outside the data folder.
    LinkToDevice, ///< To /dev/zero, which never ends.
    NamedPipe,    ///< Which nobody writes.
    Device,       ///< A character device that never ends, made in place.
    Folder,
    HardLinkOutside, ///< A second name of a file outside.
    DanglingLink,
};

inline constexpr std::array kStandIns = {
    StandIn::File,   StandIn::LinkInside, StandIn::LinkOutside,     StandIn::LinkToDevice, StandIn::NamedPipe,
    StandIn::Device, StandIn::Folder,     StandIn::HardLinkOutside, StandIn::DanglingLink};

std::string_view NameOf(StandIn standIn);

/// Puts `standIn` at `path` in place of whatever stood there, and the folders above it. A file that it holds
/// or leads to holds `bytes`: the link inside leads to `path` + ".real", and the links outside and the hard
/// link to a file in `outsideFolder`. False when this process may not make a device, and the test should pass
/// over it.
bool Plant(StandIn standIn, const std::string& path, const std::string& outsideFolder,
           std::string_view bytes);

/// Plants each stand-in at `path` in turn, as `Plant` does, and calls `check` with it under a trace that
/// names it; a device that this process may not make is passed over.
void ForEachStandIn(const std::string& path, const std::string& outsideFolder, std::string_view bytes,
                    const std::function<void(StandIn)>& check);

} // namespace Testing
