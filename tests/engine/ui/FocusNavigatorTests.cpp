#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/FocusNavigator.h"

namespace {

using engine::FocusDirection;
using engine::FocusNavigator;
using engine::UiRect;

// A menu as the main menu lays it out (y up): a small button top right, two side buttons,
// a row of three cards, a wide start button and a narrower one under it.
const std::vector<UiRect> kMenu = {
    {950, 1800, 100, 100},  // 0 settings, top right
    {100, 1200, 150, 150},  // 1 left side
    {830, 1200, 150, 150},  // 2 right side
    {100, 900, 200, 250},   // 3 card left
    {440, 900, 200, 250},   // 4 card middle
    {780, 900, 200, 250},   // 5 card right
    {190, 500, 700, 150},   // 6 start
    {260, 300, 560, 120},   // 7 second
};

struct Step {
    const char* name;
    size_t from;
    FocusDirection direction;
    std::optional<size_t> to;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.name;
}

class FocusNavigatorStep : public ::testing::TestWithParam<Step> {};

TEST_P(FocusNavigatorStep, GoesToTheNearestElementThatWayPreferringThoseInLine) {
    EXPECT_EQ(FocusNavigator::Next(kMenu, GetParam().from, GetParam().direction), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    MenuLayout, FocusNavigatorStep,
    ::testing::Values(Step{"DownFromTheCornerToTheSideButtonBelowIt", 0, FocusDirection::Down, 2},
                      Step{"DownFromASideButtonToTheCardUnderIt", 1, FocusDirection::Down, 3},
                      Step{"DownFromTheMiddleCardToStart", 4, FocusDirection::Down, 6},
                      Step{"DownFromARightCardToStartNotAcross", 5, FocusDirection::Down, 6},
                      Step{"UpFromStartToTheCardAboveItsCentre", 6, FocusDirection::Up, 4},
                      Step{"RightAlongTheCards", 3, FocusDirection::Right, 4},
                      Step{"LeftAlongTheCards", 5, FocusDirection::Left, 4},
                      Step{"RightFromTheLastCardIsNothing", 5, FocusDirection::Right, std::nullopt},
                      Step{"DownFromTheLastRowIsNothing", 7, FocusDirection::Down, std::nullopt},
                      Step{"UpFromTheTopIsNothing", 0, FocusDirection::Up, std::nullopt},
                      Step{"AnUnknownStartIsNothing", 42, FocusDirection::Up, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FocusNavigator, ReadsRowsFromTheTopEachFromTheLeftWhateverTheOrderGiven) {
    const std::vector<UiRect> shuffled = {kMenu[7], kMenu[5], kMenu[0], kMenu[3], kMenu[2], kMenu[6], kMenu[1], kMenu[4]};
    std::vector<UiRect> read;
    for (const size_t index : FocusNavigator::ReadingOrder(shuffled)) read.push_back(shuffled[index]);
    EXPECT_EQ(read, kMenu);
    // Elements of one row whose tops differ still share it while their heights overlap.
    const std::vector<UiRect> ragged = {{300, 100, 100, 100}, {0, 120, 100, 100}, {150, 90, 100, 100}};
    EXPECT_EQ(FocusNavigator::ReadingOrder(ragged), (std::vector<size_t>{1, 2, 0}));
}

}  // namespace
