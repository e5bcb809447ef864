/*
 * Pins how tile names map to walk classes, with one table of names run through the classifier and
 * the name printed on a mismatch.
 */
#include <gtest/gtest.h>

#include "tools/level_checker/TileWalkability.h"

namespace level_checker {
namespace {

TEST(TileWalkabilityTests, ClassifiesFloorsBlockersMarkersAndPathNumbers) {
    // The near misses matter here. "7", "12" and "-1" are whole numbers and so Neutral, while
    // "a7", a lone "-" and the empty name are Unknown. "门1" blocks but "左开门" does not, so
    // containing that character cannot decide the class alone.
    const struct {
        const char* name;
        WalkClass expected;
    } cases[] = {
        {"FloorWood", WalkClass::Floor}, {"GhostCircle", WalkClass::Floor}, {"WallTop", WalkClass::Blocking},
        {"Plant", WalkClass::Blocking},  {"门1", WalkClass::Blocking},      {"床03", WalkClass::Blocking},
        {"左开门", WalkClass::Neutral},  {"升级位", WalkClass::Neutral},    {"7", WalkClass::Neutral},
        {"12", WalkClass::Neutral},      {"-1", WalkClass::Neutral},        {"a7", WalkClass::Unknown},
        {"-", WalkClass::Unknown},       {"", WalkClass::Unknown},          {"Sofa", WalkClass::Unknown},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(TileWalkability::Classify(testCase.name), testCase.expected) << testCase.name;
    }
}

}  // namespace
}  // namespace level_checker
