#pragma once

#include "core/vocabulary.h"
#include "support/engine_test.h"

namespace Testing {

/// `EngineTest` with the whole client registered. This is the one place where tests start, step and stop the
/// client's managers.
class ClientTest : public EngineTest {
protected:
    void SetUp() override;
};

} // namespace Testing
