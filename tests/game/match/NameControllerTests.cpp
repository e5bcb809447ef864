/*
 * Checks the seeded name generator over 2000 seeds, then its repeatability, and last how a match
 * entry is cleared. A name follows from its seed alone, and the overload without arguments takes
 * its seed from a replaceable source. Length, letters and variety are checked as bounds, so no
 * particular name is fixed here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "game/match/MatchInfo.h"
#include "game/match/NameController.h"

namespace {

using hushvale::NameController;

TEST(NameControllerTest, NamesArePronounceableCapitalisedAndVaried) {
    std::set<std::string> names;
    int mc = 0;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        const std::string name = NameController::GetEnglishName(seed);
        ASSERT_GE(name.size(), 3u) << name;
        ASSERT_LE(name.size(), 24u) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (char ch : name) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << name;
        if (name.rfind("Mc", 0) == 0) {
            ++mc;
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[2]))) << name;
            EXPECT_FALSE(name.ends_with("ez")) << "the Mc rule adds no ending: " << name;
        }
        names.insert(name);
    }
    EXPECT_GT(names.size(), 1500u);
    // At least one name must have taken the Mc branch, or the checks inside it would pass without
    // having run.
    EXPECT_GT(mc, 0);
}

TEST(NameControllerTest, TheSameSeedGivesTheSameName) {
    EXPECT_EQ(NameController::GetEnglishName(77), NameController::GetEnglishName(77));
    int next = 0;
    NameController::SetSeedSource([&] { return static_cast<uint64_t>(++next); });
    const std::string first = NameController::GetEnglishName();
    // The source counts up from 1, so the first draw must equal the name of seed 1.
    EXPECT_EQ(first, NameController::GetEnglishName(1));
}

TEST(MatchInfoTest, ClearGivesTheClearedValues) {
    hushvale::MatchInfo info;
    info.SetItem(hushvale::CharactorType::Man, true, "Tom", 3, 7, 3);
    EXPECT_TRUE(info.IsFill);
    // Filled first, so that the values checked below come from Clear and not from construction.
    info.Clear();
    EXPECT_EQ(info.CharactorID, -1);
    EXPECT_EQ(info.Charactor_ConfigID, -1);
    EXPECT_EQ(info.MatchPos, -1);
    EXPECT_FALSE(info.IsFill || info.isMine);
    EXPECT_TRUE(info.NickName.empty());
}

}  // namespace
