/*
 * Drives the rating prompt by simulated presses and checks where each rating leads: five stars
 * open the game's page, fewer open the feedback window, whose OK button hands a mailto address to
 * the system. The fixture installs its own URL handler, so addresses collect in m_opened, and
 * m_systemOpens is the answer the handler gives. The presses that start a fade or a closing are
 * followed by Seconds, because the checks after them need the finished state. The escaping used
 * for the mail address is tested by itself, without a window.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "RecordingAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/menus/Panel_Main.h"
#include "game/popups/OrvelHelper.h"
#include "game/popups/Panel_Comment.h"
#include "game/popups/Panel_CommentTip.h"
#include "game/popups/Panel_Tip.h"
#include "game/popups/StarItem.h"

namespace menus_test {
namespace {

using hushvale::OrvelHelper;
using hushvale::Panel_Comment;
using hushvale::Panel_CommentTip;

class RatingTest : public MenuTest {
protected:
    RatingTest() {
        // The handler is set statically and captures this fixture, so the destructor must replace
        // it with an empty one before the members it writes to are gone.
        engine::UrlOpener::SetHandler([this](std::string_view url) {
            m_opened.emplace_back(url);
            return m_systemOpens;
        });
        events.UseNow();
    }
    ~RatingTest() override { engine::UrlOpener::SetHandler({}); }

    // The main panel goes up first so that the prompt has a menu under it, and the second of
    // waiting lets the prompt finish opening before a star is pressed.
    Panel_Comment& Open() {
        Show<hushvale::Panel_Main>();
        Panel_Comment* prompt = ui().ShowWindow<Panel_Comment>();
        Seconds(1.0);
        return *prompt;
    }
    // Stars are numbered from 1 here and from 0 in Stars(), so star 3 presses Stars()[2]. Passing
    // 0 would index before the first star.
    void PressStar(Panel_Comment& prompt, int star) { Click(prompt.Stars()[star - 1]->Button()); }
    static std::vector<bool> Lit(const Panel_Comment& prompt) {
        std::vector<bool> lit;
        // A star is judged by the name of the sprite it shows, so any sprite other than star_full
        // reads as unlit.
        for (const auto& star : prompt.Stars()) lit.push_back(star->StarImage()->sprite()->name == "star_full");
        return lit;
    }
    // The line asking for a star holds the confirm button's place until the button shows.
    static bool AsksForAStar(const Panel_Comment& prompt) {
        const engine::Transform* hint = prompt.transform().Find("Panel/RateHint");
        // A hint under an inactive parent does not count as asking, and neither does a missing
        // one.
        return hint && hint->gameObject().activeInHierarchy();
    }
    // The feedback window must have been made already, since the result of GetWindow is used
    // unchecked. A path that leads nowhere gives null.
    engine::Button* TipButton(const char* path) {
        engine::Transform* found = ui().GetWindow<Panel_CommentTip>()->transform().Find(path);
        return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    }

    std::vector<std::string> m_opened;
    // What the handler reports back. Set to false, it acts as a system that could not open the
    // address, though the address is still recorded.
    bool m_systemOpens = true;
    services_test::RecordedEvents events;
};

// With feedback set, the rating must end in the feedback window and open no address.
struct RateCase {
    int stars;
    bool feedback;
};

void PrintTo(const RateCase& c, std::ostream* out) {
    *out << c.stars << " stars";
}

class RateTest : public RatingTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTest, FullMarksGoToTheGamesPageAndFewerToTheFeedbackWindow) {
    Panel_Comment& prompt = Open();
    EXPECT_FALSE(prompt.RateButton()->gameObject().activeSelf()) << "no confirm before a star";
    PressStar(prompt, GetParam().stars);
    // Pressing a star lights it and those before it: for 3 stars the expected row is true, true,
    // true, false, false.
    std::vector<bool> expected(5, false);
    for (int i = 0; i < GetParam().stars; ++i) expected[i] = true;
    EXPECT_EQ(Lit(prompt), expected);
    Seconds(1.0);  // the confirm button fades in
    Click(prompt.RateButton());
    Seconds(1.0);
    EXPECT_FALSE(Shown<Panel_Comment>());
    // The saved field holds the number of stars given, not how many times the prompt was used.
    EXPECT_EQ(save().CommentStartCount, GetParam().stars);
    const auto rated = events.Named("Rated", services_test::RecordedEvents::kAppEvents);
    // Stops the test here if the event is missing, since rated[0] below would read past an empty
    // list.
    ASSERT_EQ(rated.size(), 1u);
    EXPECT_EQ(rated[0].Text("star"), std::to_string(GetParam().stars));
    EXPECT_EQ(Shown<Panel_CommentTip>(), GetParam().feedback);
    EXPECT_EQ(m_opened, GetParam().feedback ? std::vector<std::string>{}
                                            : std::vector<std::string>{"https://hushvale.games/"});
}

// 4 and 5 are the two sides of the boundary: 4 is the highest rating that still leads to feedback,
// 5 the one that leads to the page.
INSTANTIATE_TEST_SUITE_P(Stars, RateTest,
                         ::testing::Values(RateCase{1, true}, RateCase{3, true}, RateCase{4, true},
                                           RateCase{5, false}),
                         [](const auto& info) { return std::to_string(info.param.stars) + "Stars"; });

TEST_F(RatingTest, TheLastStarChosenIsTheRatingAndAReopenedPromptStartsUnlit) {
    Panel_Comment& prompt = Open();
    EXPECT_TRUE(AsksForAStar(prompt));
    PressStar(prompt, 3);
    EXPECT_FALSE(AsksForAStar(prompt)) << "the confirm button takes its place";
    // A lower star after a higher one must put lights out again, so 3 and then 1 leaves just the
    // first lit.
    PressStar(prompt, 1);
    EXPECT_EQ(Lit(prompt), (std::vector<bool>{true, false, false, false, false}));
    PressBack();
    Seconds(1.0);
    EXPECT_FALSE(Shown<Panel_Comment>());
    EXPECT_EQ(save().CommentStartCount, 0) << "closed without a rating";
    EXPECT_EQ(events.Count("Rated", services_test::RecordedEvents::kAppEvents), 0u);

    // The checks below still read through the reference taken from Open, so they rely on the
    // reopened window being the same object with its state reset.
    ui().ShowWindow<Panel_Comment>();
    Seconds(1.0);
    EXPECT_EQ(Lit(prompt), std::vector<bool>(5, false));
    EXPECT_FALSE(prompt.RateButton()->gameObject().activeSelf());
    EXPECT_TRUE(AsksForAStar(prompt)) << "asks again";
    // Confirming after 3 and then 1 must save 1, the last choice, and not the highest.
    PressStar(prompt, 3);
    PressStar(prompt, 1);
    Seconds(1.0);
    Click(prompt.RateButton());
    EXPECT_EQ(save().CommentStartCount, 1);
}

TEST_F(RatingTest, TheFeedbackEmailGoesToTheSupportAddressOrTheTipGivesIt) {
    Panel_Comment& prompt = Open();
    PressStar(prompt, 2);
    Seconds(1.0);
    Click(prompt.RateButton());
    Seconds(1.0);
    ASSERT_TRUE(Shown<Panel_CommentTip>());
    // From here the handler refuses, which is what makes the tip appear with the address to copy
    // by hand.
    m_systemOpens = false;
    Click(TipButton("Panel/OkButton"));
    Seconds(1.0);
    EXPECT_FALSE(Shown<Panel_CommentTip>());
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], OrvelHelper::EmailUrl());
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(m_opened[0].rfind("mailto:support@hushvale.games?subject=Hushvale%20", 0), 0u) << m_opened[0];
    EXPECT_TRUE(m_opened[0].ends_with("%3A")) << "the body ends with the escaped colon";
    auto* tip = ui().GetWindow<hushvale::Panel_Tip>();
    ASSERT_TRUE(tip && tip->IsTipRunning());
    EXPECT_EQ(tip->TipText()->text(), "support@hushvale.games");
}

TEST_F(RatingTest, LaterAndTheBackKeyCloseTheFeedbackWindowAlone) {
    Show<hushvale::Panel_Main>();
    ui().ShowWindow<Panel_CommentTip>();
    Seconds(1.0);
    Click(TipButton("Panel/LaterButton"));
    Seconds(1.0);
    EXPECT_FALSE(Shown<Panel_CommentTip>());
    // Shown again so that the back key is tried on an open window; the main panel below must
    // survive that press.
    ui().ShowWindow<Panel_CommentTip>();
    Seconds(1.0);
    PressBack();
    Seconds(1.0);
    EXPECT_FALSE(Shown<Panel_CommentTip>());
    EXPECT_TRUE(Shown<hushvale::Panel_Main>());
    EXPECT_TRUE(m_opened.empty());
}

// Escaping works on bytes: 夢 is three bytes in UTF-8 and gives three codes, é is two and gives
// two. A space becomes %20 and a plus sign %2B, while letters, digits and the dot stay as they
// are.
TEST(OrvelHelperTest, EscapesUtf8BytesAndSpacesAsPercentCodes) {
    EXPECT_EQ(OrvelHelper::MyEscapeURL("Hushvale 0.1.0"), "Hushvale%200.1.0");
    EXPECT_EQ(OrvelHelper::MyEscapeURL("a+b:"), "a%2Bb%3A");
    EXPECT_EQ(OrvelHelper::MyEscapeURL("夢 é&?"), "%E5%A4%A2%20%C3%A9%26%3F");
}

}  // namespace
}  // namespace menus_test
