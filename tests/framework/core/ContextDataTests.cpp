/*
 * Checks a context object that carries a payload, an optional map of values and a separate set of
 * named actions. The map comes into being only when a usable entry is stored, and it keeps
 * insertion order. Lookups of missing keys answer with an empty result instead of failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/QirContextData.h"

namespace {

using framework::QirContextData;

TEST(QirContextDataTest, EmptyDictionaryMakesNoMapAndReadsAnswerNothing) {
    QirContextData data("name", 5, {});
    EXPECT_FALSE(data.HasDataMap());
    EXPECT_EQ(data.begin(), data.end());
    EXPECT_FALSE(data["anything"].has_value());
    // An empty key is ignored, so it must not bring the map into being either.
    data.Set("", 1);
    EXPECT_FALSE(data.HasDataMap());
    EXPECT_EQ(std::any_cast<int>(data.data), 5);
}

TEST(QirContextDataTest, StoresReplacesAndEnumeratesInInsertionOrder) {
    QirContextData data("n", {}, {{"b", 1}, {"a", 2}});
    // Replacing a value keeps its place, so "b" stays ahead of "a" in the enumeration.
    data.Set("b", 3);
    data.Add("c", std::string("x"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*data.GetAs<int>("b"), 3);
    data.Remove("missing");
    data.Remove("a");
    EXPECT_FALSE(data.ContainsKey("a"));
}

TEST(QirContextDataTest, ActionsAreKeptApartFromValues) {
    QirContextData data;
    int calls = 0;
    data.AddAction("go", [&] { ++calls; });
    // A null action is not registered, so ContainsActionKey means there is something to call.
    data.AddAction("null", nullptr);
    data.AddAction("", [&] { ++calls; });
    EXPECT_TRUE(data.ContainsActionKey("go"));
    EXPECT_FALSE(data.ContainsActionKey("null"));
    // Enumeration covers values only, so the stored action does not appear.
    EXPECT_EQ(data.begin(), data.end());
    data.GetAction("go")();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data.GetAction("missing"), nullptr);
    data.RemoveAction("go");
    EXPECT_FALSE(data.ContainsActionKey("go"));
}

}  // namespace
