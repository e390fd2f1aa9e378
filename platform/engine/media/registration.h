#pragma once

namespace Engine {

void RegisterMediaTypes();
void AddMediaSteps();

} // namespace Engine
