/*
 * Turns the errno of a failed call into an IoError, so nothing may change errno before the call
 * here.
 */
#include "mirvfs/descriptor.h"

#include "base/format.h"

#include <cerrno>
#include <system_error>

namespace Mirvfs {

void ThrowSystemError(std::string_view action, std::string_view path) {
    const std::string cause = std::generic_category().message(errno);
    throw Base::IoError(Base::Format("Cannot {0} \"{1}\": {2}", action, path, cause));
}

} // namespace Mirvfs
