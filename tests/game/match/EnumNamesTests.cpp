/*
 * Pins the numbers behind the game's enum members and checks the lookups between member and text
 * in both directions. EnumName gives the text of a value, ParseEnum gives an optional value for a
 * text, and EnumEntries supplies the pairs that the last test walks. Input that matches no member
 * gives an empty text or an empty optional.
 */
#include <gtest/gtest.h>

#include "game/match/EnumNames.h"

namespace {

using namespace hushvale;

TEST(EnumNamesTest, StoredValuesAreTheFormatsNumbers) {
    EXPECT_EQ(static_cast<int>(PropType::冰箱), 18);
    // This member exists in both enums under the same name, nine places higher in PropType.
    EXPECT_EQ(static_cast<int>(PropType::瞭望台) - 9, static_cast<int>(Techonology::瞭望台));
    EXPECT_EQ(static_cast<int>(TileLayer::Charactor), 15);
    EXPECT_EQ(static_cast<int>(AdVideoSceneName::鬼复活), 14);
    EXPECT_EQ(static_cast<int>(LanguageName::c_german), 12);
}

TEST(EnumNamesTest, ChineseMemberNamesRoundTrip) {
    EXPECT_EQ(EnumName(PropType::铁门), "铁门");
    EXPECT_EQ(ParseEnum<Techonology>("符咒弹射器"), Techonology::符咒弹射器);
    EXPECT_EQ(ParseEnum<StoryType>("Brumble币总数"), StoryType::Brumble币总数);
    EXPECT_EQ(ParseEnum<GhostBufferType>("减少狂暴CD"), GhostBufferType::减少狂暴CD);
    EXPECT_EQ(ParseEnum<CommonEnum::GameMode>("Human"), CommonEnum::GameMode::Human);
}

TEST(EnumNamesTest, UnknownNamesAndValuesAnswerNothing) {
    // One trailing space is enough to miss: names are matched exactly and not trimmed.
    EXPECT_FALSE(ParseEnum<PropType>("铁门 ").has_value());
    EXPECT_FALSE(ParseEnum<GameEvent>("").has_value());
    EXPECT_EQ(EnumName(static_cast<GameEvent>(0)), "");
}

TEST(EnumNamesTest, EveryMemberHasAUniqueName) {
    // Two entries sharing a name would fail here, because parsing that name can give only one of
    // their values.
    for (const auto& entry : EnumEntries<PropType>()) EXPECT_EQ(ParseEnum<PropType>(entry.name), entry.value);
    for (const auto& entry : EnumEntries<AdVideoSceneName>()) {
        EXPECT_EQ(ParseEnum<AdVideoSceneName>(entry.name), entry.value);
    }
    EXPECT_EQ(EnumEntries<PropType>().size(), 19u);
    EXPECT_EQ(EnumEntries<LanguageName>().size(), 13u);
}

}  // namespace
