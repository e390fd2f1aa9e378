/*
 * Passes log text to one settable delegate, or drops it without one.
 */
#pragma once

#include "mirvfs/mirvfs.h"

#include <string>

namespace Mirvfs {

void SetLogDelegate(mirvfs_logdelegate delegate);
void Log(mirvfs_loglevel level, const std::string& text);

} // namespace Mirvfs
