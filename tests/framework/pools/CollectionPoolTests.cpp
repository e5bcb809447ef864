/*
 * Checks that the pools hand out objects again after they are pushed back. QirListPool and
 * HashSetPool are reached through static calls and empty a container for its next user, while
 * QirObjPool is an object of its own that leaves contents alone and runs callbacks on pop and
 * push. The last test pushes things the pool must refuse and reads the errors from a captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/pools/HashSetPool.h"
#include "framework/pools/QirListPool.h"
#include "framework/pools/QirObjPool.h"

namespace framework::test {
namespace {

TEST(CollectionPoolTest, AListPushedBackFullComesBackEmpty) {
    std::vector<int>* list = QirListPool<int>::Pop();
    ASSERT_NE(list, nullptr);
    list->assign({1, 2, 3});
    QirListPool<int>::Push(list);
    std::vector<int>* again = QirListPool<int>::Pop();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    // The pool is static and outlives the test, so the list is given back.
    QirListPool<int>::Push(again);
}

TEST(CollectionPoolTest, AHashSetPushedBackFullComesBackEmpty) {
    std::unordered_set<std::string>* set = HashSetPool<std::string>::Pop();
    set->insert({"a", "b"});
    HashSetPool<std::string>::Push(set);
    std::unordered_set<std::string>* again = HashSetPool<std::string>::Pop();
    EXPECT_EQ(again, set);
    EXPECT_TRUE(again->empty());
    HashSetPool<std::string>::Push(again);
}

TEST(CollectionPoolTest, TheStackPoolCallsItsCallbacksAndMakesWhatItLacks) {
    std::vector<std::string> calls;
    QirObjPool<std::string> pool([&](std::string& s) { calls.push_back("pop " + s); },
                                 [&](std::string& s) { calls.push_back("push " + s); });
    std::string* first = pool.Pop();
    *first = "x";
    pool.Push(first);
    std::string* second = pool.Pop();
    std::string* third = pool.Pop();
    EXPECT_EQ(second, first);
    EXPECT_NE(third, first);
    // The second pop sees "x" because this pool does not clear what it takes back. The third finds
    // the pool empty and gets a new, empty string.
    EXPECT_EQ(calls, (std::vector<std::string>{"pop ", "push x", "pop x", "pop "}));
}

TEST(CollectionPoolTest, TheStackPoolRefusesAnObjectItHoldsOrDidNotMake) {
    engine::CapturingLogSink log;
    QirObjPool<std::vector<int>> pool;
    std::vector<int>* lower = pool.Pop();
    std::vector<int>* top = pool.Pop();
    pool.Push(lower);
    // Pushed last, so it lies above lower and is the first to come out again.
    pool.Push(top);
    std::vector<int> foreign;

    pool.Push(nullptr);
    // A null push is ignored without an error, so the three errors counted below belong to the
    // three pushes that follow.
    EXPECT_EQ(log.Entries().size(), 0u);
    pool.Push(top);
    pool.Push(lower);
    pool.Push(&foreign);
    EXPECT_EQ(pool.countInactive(), 2u);
    ASSERT_EQ(log.Count(engine::LogSeverity::Error), 3u);
    const auto entries = log.Entries();
    // rfind with position 0 tests for a prefix; the address after "0x" differs from run to run.
    EXPECT_EQ(entries[0].line.rfind(
                  "CSObjectPool error. Trying to push object that is already in the pool, obj = 0x", 0),
              0u);
    EXPECT_NE(entries[1].line.find("already in the pool"), std::string::npos)
        << "not only the top is checked";
    EXPECT_NE(entries[2].line.find("not from this pool"), std::string::npos);
    // The refused pushes left no second entry: the two objects come out once each, last in, first
    // out.
    EXPECT_EQ(pool.Pop(), top);
    EXPECT_EQ(pool.Pop(), lower);
}

}  // namespace
}  // namespace framework::test
