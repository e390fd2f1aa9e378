#pragma once

namespace Quarlow::G7::Update {

void RegisterDialogTypes();

} // namespace Quarlow::G7::Update
