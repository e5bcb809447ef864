/*
 * Checks the life story page against the save: its titles and their order, the counters, the play
 * time format and the level bar. A test opens the page over the main menu and reads the displayed
 * texts, not the stored numbers. The second test changes the save while the page is closed and
 * shows it again, which proves that the figures are read at each showing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/menus/LifeStoryItem.h"
#include "game/menus/Panel_LifeStory.h"
#include "game/menus/Panel_Main.h"

namespace menus_test {
namespace {

using hushvale::Panel_LifeStory;
using hushvale::StoryType;

class LifeStoryTest : public MenuTest {
protected:
    Panel_LifeStory& Open() {
        Show<hushvale::Panel_Main>();
        return Show<Panel_LifeStory>();
    }
    std::vector<std::string> Values(const Panel_LifeStory& page) {
        std::vector<std::string> values;
        // Keeps the order of the page's rows, so a comparison checks positions as well as values.
        for (const auto& row : page.Rows()) values.push_back(row->Number()->text());
        return values;
    }
    std::string Text(const Panel_LifeStory& page, const char* path) {
        return page.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
    }
};

TEST_F(LifeStoryTest, AFreshSaveShowsZeroInEveryRowOfTheTableInItsOrder) {
    const Panel_LifeStory& page = Open();
    std::vector<std::string> titles;
    for (const auto& row : page.Rows()) titles.push_back(row->Title()->text());
    EXPECT_EQ(titles, (std::vector<std::string>{"Brumble Coins earned", "Matches won", "Dream Hunters defeated",
                                                "Damage dealt", "Props built", "Time played", "Matches played"}));
    EXPECT_EQ(Values(page), std::vector<std::string>(7, "0")) << "an absent play time is 0, not 00:00:00";
    EXPECT_EQ(Text(page, "Panel/Level/CurrentLv"), "LV.0");
    EXPECT_EQ(Text(page, "Panel/Level/NextLv"), "LV.1");
}

TEST_F(LifeStoryTest, EachShowingReadsTheCountersAndTheLevelOfNow) {
    Panel_LifeStory& page = Open();
    // Closing only hides the page, so the reference stays good for the second showing.
    PressBack();
    save().AddLifeStoryRecord(StoryType::获胜总数, 1);
    save().AddLifeStoryRecord(StoryType::游玩局数总数, 1);
    // 65 seconds are one minute and five, shown as 00:01:05.
    save().AddLifeStoryRecord(StoryType::游玩时间总数, 65);
    // 700 less 200 for level 0 and 400 for level 1 leaves the 100.
    save().AddExp(700);  // level 2 with 100 of 600
    Show<Panel_LifeStory>();
    // Wins stand second, play time sixth and matches played last; the untouched counters stay 0.
    EXPECT_EQ(Values(page), (std::vector<std::string>{"0", "1", "0", "0", "0", "00:01:05", "1"}));
    EXPECT_EQ(Text(page, "Panel/Level/CurrentLv"), "LV.2");
    EXPECT_EQ(Text(page, "Panel/Level/NextLv"), "LV.3");
    EXPECT_FLOAT_EQ(page.transform().Find("Panel/Level/Bar/Fill")->gameObject().GetComponent<engine::Image>()->fillAmount(),
                    100.0f / 600.0f);
}

}  // namespace
}  // namespace menus_test
