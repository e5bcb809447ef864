/*
 * Pins down how Event calls its handlers and how subscriptions end. Subscribe returns a Connection
 * that removes the handler when it is destroyed or disconnected, so tests keep it in a variable
 * for as long as calls are wanted. A handler can instead be bound to a component and end with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace {

using engine::Connection;
using engine::Event;

TEST(EventTest, RaisingWithNoSubscriberDoesNothing) {
    Event<int> event;
    EXPECT_TRUE(event.IsEmpty());
    event.Raise(1);
}

TEST(EventTest, CallsInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Event<int> event;
    std::vector<int> calls;
    // Each handler leaves its own last digit, so raising 5 gives 51 or 52 and the vector shows
    // both order and argument.
    Connection a = event.Subscribe([&](int v) { calls.push_back(v * 10 + 1); });
    Connection b = event.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
    Connection c = event.Subscribe([&](int v) { calls.push_back(v * 10 + 1); });
    event.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{51, 52, 51}));
}

TEST(EventTest, ConnectionUnsubscribesWhenDestroyed) {
    Event<> event;
    int calls = 0;
    {
        Connection scoped = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, HandlerRemovedDuringRaiseIsSkippedAndAddedOneWaits) {
    Event<> event;
    std::vector<int> calls;
    // Declared ahead of the first handler because its lambda uses both by reference while the
    // event is being raised.
    Connection second;
    Connection added;
    Connection first = event.Subscribe([&] {
        calls.push_back(1);
        second.Disconnect();
        added = event.Subscribe([&] { calls.push_back(3); });
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // Without this the handler added in the first raise would run in the second one and push a 3.
    added.Disconnect();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

TEST(EventTest, HandlerMayDisconnectItself) {
    Event<> event;
    int calls = 0;
    Connection self;
    self = event.Subscribe([&] {
        ++calls;
        self.Disconnect();
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, OwnerBoundHandlerIsDroppedWhenTheOwnerIsDestroyed) {
    engine::Engine engine;
    struct Listener final : engine::Component {};
    Event<int> event;
    int calls = 0;
    engine::GameObject& go = engine.scene().CreateGameObject("listener");
    auto* listener = go.AddComponent<Listener>();
    // No Connection is kept here: the listener's lifetime alone decides when the handler goes.
    event.Subscribe(*listener, [&](int) { ++calls; });
    event.Raise(1);
    engine.scene().Destroy(go);
    event.Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.IsEmpty());
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
    Connection connection;
    {
        Event<> event;
        connection = event.Subscribe([] {});
    }
    // The event is already gone, so disconnecting must not reach into it.
    connection.Disconnect();
    EXPECT_FALSE(connection.IsConnected());
}

}  // namespace
