#pragma once

namespace Engine {

void RegisterBundleTypes();

} // namespace Engine
