/*
 * Checks how QirCenter delivers a QirEvent: in which order listeners run, how duplicates and
 * removals are handled, and how a listener answers. A test registers delegates for a message type,
 * sends a message of that type and reads the effect straight afterwards, so delivery happens
 * inside the send. The center is one shared instance, so the tests use message types of their own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/messages/QirCenter.h"
#include "framework/messages/QirEvent.h"

namespace {

using framework::MessageDelegate;
using framework::QirCenter;
using framework::QirEvent;

// Writes its name when a message reaches it, so the log shows who ran and in what order.
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    void On(QirEvent&) { log->push_back(name); }
};

class QirCenterTest : public ::testing::Test {
protected:
    void TearDown() override { center.RemoveAllListener(); }
    QirCenter& center = *QirCenter::Instance();
    std::vector<std::string> log;
    Listener a{"A", &log}, b{"B", &log}, c{"C", &log};
    // Delegates made from the same listener compare as the same callback, which is what lets the
    // duplicate and removal tests build a fresh one each time.
    static MessageDelegate Of(Listener& l) { return MessageDelegate::Bind<&Listener::On>(&l); }
};

TEST_F(QirCenterTest, HigherPriorityFirstAndTiesInOrderOfSubscription) {
    center.AddListener("order", Of(a), 0);
    center.AddListener("order", Of(b), 5);
    center.AddListener("order", Of(c), 0);
    QirEvent::SendMsg("order");
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(QirCenterTest, TheSameCallbackIsKeptOnceWithItsFirstPriority) {
    center.AddListener("dup", Of(a), 0);
    // Had this call replaced the priority, A at 10 would run before B at 5; the log has B first
    // and A once.
    center.AddListener("dup", Of(a), 10);
    center.AddListener("dup", Of(b), 5);
    QirEvent::SendMsg("dup");
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
}

// Removes another listener from inside its own callback, while the message is still being
// delivered.
struct Remover {
    QirCenter* center;
    MessageDelegate victim;
    void On(QirEvent&) { center->RemoveListener("remove", victim); }
};

TEST_F(QirCenterTest, ListenerRemovedDuringDispatchDoesNotRun) {
    Remover remover{&center, Of(b)};
    // Priority 1 puts the remover ahead of B at 0; the other way round, B would have run before it
    // was removed.
    center.AddListener("remove", MessageDelegate::Bind<&Remover::On>(&remover), 1);
    center.AddListener("remove", Of(b), 0);
    QirEvent::SendMsg("remove");
    EXPECT_TRUE(log.empty());
}

TEST_F(QirCenterTest, GlobalListenersRunAfterOrdinaryOnesAndSurviveRemoval) {
    // By priority alone A, at 100, would beat B, at -5, so B running first shows that global
    // listeners form a second round.
    center.AddGlobalListener("global", Of(a), 100);
    center.AddListener("global", Of(b), -5);
    QirEvent::SendMsg("global");
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
    center.RemoveListener("global", Of(a));
    center.RemoveAllListener();
    log.clear();
    QirEvent::SendMsg("global");
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

TEST_F(QirCenterTest, ContentReplyAndKeyedValuesReachTheListener) {
    struct Replier {
        void On(QirEvent& message) {
            const int content = std::any_cast<int>(message.content);
            message.reply(content + std::any_cast<int>(message["extra"]));
        }
    } replier;
    center.AddListener("ask", MessageDelegate::Bind<&Replier::On>(&replier));
    // The content is 40 and the keyed value 2, so the listener replies 42. Both must be stored as
    // int, because any_cast throws on a different type.
    QirEvent message("ask", {}, 40, {{"extra", 2}});
    int answer = 0;
    message.reply = [&](std::any reply) { answer = std::any_cast<int>(reply); };
    message.Send();
    EXPECT_EQ(answer, 42);
}

TEST_F(QirCenterTest, BadInputIsIgnoredAndAnEmptyTypeThrows) {
    center.AddListener("", Of(a));
    center.AddListener("x", MessageDelegate());
    center.RemoveListener("never", Of(a));
    QirEvent::SendMsg("x");
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(QirEvent(""), std::invalid_argument);
    // Built a second time because EXPECT_THROW checks the type of the exception but does not hand
    // it over for its text.
    try {
        QirEvent empty("");
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Message() : messageType should not be null !");
    }
}

}  // namespace
