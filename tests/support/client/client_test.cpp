#include "support/client/client_test.h"

#include "app/root/client.h"

namespace Testing {

void ClientTest::SetUp() {
    Quarlow::RegisterClient();
    EngineTest::SetUp();
}

} // namespace Testing
