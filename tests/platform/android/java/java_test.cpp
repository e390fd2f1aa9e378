/*
 * Tests calls into a Java layer that records them and answers from what the test has set. A call
 * with no answer throws and is not recorded, which both tests use when they count calls. Calls for
 * the UI thread run in order, away from the main thread.
 */
#include "android/java/activity.h"
#include "android/java/java_layer.h"
#include "base/async/main_thread.h"
#include "support/engine_test.h"
#include "support/patience.h"

namespace Android {
namespace {

using Java = Testing::EngineTest;

TEST_F(Java, CallsAreRecordedAndAnswered) {
    const JavaClass shop("com.example.Shop");
    EXPECT_THROW(shop.CallStatic("price"), JavaException);
    JavaLayer::SetAnswer("com.example.Shop", "price", 7);

    const JavaValue price = shop.New().Call("price", CurrentActivity(), "sword", true, 2);
    EXPECT_EQ(price.AsInt(), 7);
    EXPECT_THROW(price.AsText(), JavaException);
    // Neither the failed static call nor the construction is in the record.
    ASSERT_EQ(JavaLayer::Calls().size(), 1U);
    EXPECT_EQ(JavaLayer::Calls()[0].arguments,
              (JavaArguments{CurrentActivity(), std::string("sword"), true, 2}));

    SetActivityPresent(false);
    EXPECT_THROW(CurrentActivity().Call("isInMultiWindowMode"), Base::NullReference);
}

TEST_F(Java, TheUiThreadKeepsOrderAndOutlivesAFailedCall) {
    constexpr int kCalls = 50;
    JavaLayer::Define(kActivityClass, "count", [](const JavaArguments&) {
        EXPECT_FALSE(Base::MainThread::IsCurrent());
        return JavaValue();
    });
    for (int i = 0; i < kCalls; ++i) {
        CallOnUiThread(CurrentActivity(), "missing", {});
        CallOnUiThread(CurrentActivity(), "count", {i});
    }
    // Of the 100 calls posted, the 50 to "missing" fail. Reaching 50 shows that a failure does not
    // stop the thread.
    ASSERT_TRUE(Testing::WaitUntil([] { return JavaLayer::Calls().size() == kCalls; }));
    for (int i = 0; const JavaCall& call : JavaLayer::Calls()) {
        EXPECT_EQ(call.arguments.at(0).AsInt(), i++);
    }
}

} // namespace
} // namespace Android
