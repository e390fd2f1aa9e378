#pragma once

#include "support/scratch_folder.h"

namespace Testing {

/// Makes the folder an application with the sample's first scene and update screen. Its package "main" is
/// empty and names no server.
void CopySampleApp(const ScratchFolder& package);

} // namespace Testing
