/*
 * Checks that a signal calls its listeners in the order they connected, and that they may connect,
 * disconnect, emit again or destroy the signal while it is emitting. Most listeners append to a
 * string, so the final text records who ran, when and with which argument. The last test ties
 * connections to a moved signal and to the lifetime of what a listener captured.
 */
#include "base/signal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Base {
namespace {

TEST(Signal, GivesEveryListenerTheArgumentsInOrder) {
    Signal<std::string, std::string&> signal;
    // Text is taken by value, so the second listener sees "x" only if the first was given a copy
    // and not the moved argument.
    signal.Connect([](std::string text, std::string& calls) { calls += "1" + text; });
    signal.Connect(nullptr);
    signal.Connect([](std::string text, std::string& calls) { calls += "2" + text; });
    std::string calls;
    signal.Emit("x", calls);
    EXPECT_EQ(calls, "1x2x");
}

TEST(Signal, ListenersMayConnectDisconnectAndEmit) {
    Signal<int> signal;
    std::string calls;
    Connection first, second;
    // The listener reads its captured name after disconnecting itself, so the closure must live
    // until the call returns.
    first = signal.Connect([&, name = std::string(40, 'a')](int) {
        first.Disconnect();
        signal.Disconnect(second);
        signal.Connect([&](int n) { calls += "new" + std::to_string(n) + " "; });
        signal.Emit(2);
        calls += name.substr(0, 1) + " ";
    });
    second = signal.Connect([&](int) { calls += "second "; });
    signal.Connect([&](int n) { calls += "third" + std::to_string(n) + " "; });

    signal.Emit(1);
    // The inner Emit(2) reaches the third and the new listener, then "a" is added, then the outer
    // emission goes on. It skips the second, now gone, and the new one, which connected after it
    // began.
    EXPECT_EQ(calls, "third2 new2 a third1 ");
    EXPECT_EQ(signal.Size(), 2u);
}

TEST(Signal, ListenersLeaveInAnyOrderAndTheRestKeepTheirs) {
    Signal<std::string&> signal;
    std::vector<Connection> connections;
    for (int i = 0; i < 10; ++i) {
        connections.push_back(signal.Connect([i](std::string& calls) { calls += std::to_string(i); }));
    }
    // Departures add up from round to round. Each listener writes one digit, so the length of the
    // heard text is also the number still connected.
    const std::pair<std::vector<int>, std::string> rounds[] = {
        {{0}, "123456789"}, {{9, 4}, "1235678"}, {{5, 6, 2}, "1378"}, {{1, 8}, "37"}, {{3, 7}, ""}};
    for (const auto& [leaving, heard] : rounds) {
        for (const int i : leaving) {
            connections[static_cast<std::size_t>(i)].Disconnect();
        }
        std::string calls;
        signal.Emit(calls);
        EXPECT_EQ(calls, heard);
        EXPECT_EQ(signal.Size(), heard.size());
    }
    signal.Connect([](std::string& calls) { calls += "new"; });
    std::string calls;
    signal.Emit(calls);
    EXPECT_EQ(calls, "new");
}

TEST(Signal, ListenerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    signal->Connect([&] {
        // The captured variables are used after the signal is gone, so the running closure has to
        // outlive it. The later listener must not run.
        signal.reset();
        ++calls;
    });
    const ScopedConnection later = signal->Connect([&] { ++calls; });
    signal->Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(later.IsConnected());
}

TEST(Signal, ConnectionsFollowAMovedSignalAndReleaseTheirListener) {
    Signal<> signal;
    const auto captured = std::make_shared<int>();
    ScopedConnection connection = signal.Connect([captured] { ++*captured; });
    Signal<> moved;
    // The connection was made on the old signal and must now act on the one that took over its
    // listeners.
    moved = std::move(signal);
    moved.Emit();

    // Assigning an empty connection disconnects the listener and destroys it, which drops its
    // share of the captured pointer.
    connection = {};
    moved.Emit();
    EXPECT_EQ(*captured, 1);
    EXPECT_EQ(captured.use_count(), 1);
}

} // namespace
} // namespace Base
