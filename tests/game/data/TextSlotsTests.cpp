/*
 * Checks that TextSlots::Fill puts a value in place of one slot marker and leaves the rest of the
 * text alone. Each case gives the text, the value, the slot and the exact result.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/data/TextSlots.h"

namespace {

using hushvale::TextSlots;

struct FillCase {
    const char* name;
    std::string_view text;
    std::string_view value;
    std::string_view slot;
    std::string_view filled;
};

class TextSlotsTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(TextSlotsTest, FillsTheFirstSlotOnly) {
    const FillCase& c = GetParam();
    EXPECT_EQ(TextSlots::Fill(std::string(c.text), c.value, c.slot), c.filled);
}

// In the last case the value is itself {0}: a fill that repeated until no slot was left would
// never end.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextSlotsTest,
    ::testing::Values(FillCase{"InTheMiddle", "Rank {0} of 6", "3", TextSlots::kFirst, "Rank 3 of 6"},
                      FillCase{"WithoutTheSlot", "Game over", "3", TextSlots::kFirst, "Game over"},
                      FillCase{"OnlyTheFirstOfTwo", "{0} and {0}", "a", TextSlots::kFirst, "a and {0}"},
                      FillCase{"TheSecondSlot", "{0} at level {1}", "2", TextSlots::kSecond, "{0} at level 2"},
                      FillCase{"AValueThatLooksLikeASlot", "x{0}", "{0}", TextSlots::kFirst, "x{0}"}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace
