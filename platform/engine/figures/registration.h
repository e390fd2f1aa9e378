#pragma once

namespace Engine {

void RegisterFigureTypes();

} // namespace Engine
