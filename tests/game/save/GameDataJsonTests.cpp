/*
 * Checks the text form of a GameData record in both directions. Records are filled through
 * GameData's own methods, turned into JSON by Write, and then searched as text or handed back to
 * Read. A ReadResult keeps two outcomes apart: a text that is no record at all leaves data empty
 * and sets error, while a damaged member still yields a record and adds a line to problems.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/GameDataJson.h"
#include "game/match/GameEnums.h"

namespace {

using hushvale::GameData;
using hushvale::GameDataJson;
using hushvale::StoryType;

// Every member, in declaration order, with the defaults of a constructed record.
constexpr const char* kDefaultRecord =
    R"({"isUpgradeVersion":false,"firstVersion":"","Level":0,"TotalExperience":0,"CurrentLevelExperience":0,)"
    R"("SpecialCoin":0,"GhostCoin":0,"CharactorChoiceID":0,"GhostChoiceID":0,"PetChoiceId":0,)"
    R"("unlockCharactors":{},"unlockGhost":{},"unlockPet":{},"tutorialAwardRecord":[],"isFinishedTutorial":false,)"
    R"("ownTechonology":{},"playTime":0,"oneTimeEvent":[],"lifeStoryRecord":{},"UnlockOnline2WatchAdCount":0,)"
    R"("UnlockGhost2WatchAdCount":0,"isCommentVersion":false,"CommentStartCount":0,"FinishGameCount":0,)"
    R"("isGhostModeUnLock":false,"stage":1})";

// Gives the members values unlike their defaults, so that one dropped by Write or Read shows up as
// a difference. Only unlockPet stays empty, since SetUnLockPet files pets under unlockGhost. The
// two damage entries add up to 4000000000, past the 32-bit limit of 2147483647.
GameData FullRecord() {
    GameData data;
    data.isUpgradeVersion = true;
    data.firstVersion = "0.0.9";
    data.AddExp(1234);
    data.SpecialCoin = 560;
    data.GhostCoin = 12;
    data.CharactorChoiceID = 4;
    data.GhostChoiceID = 101;
    data.PetChoiceId = -1;
    data.SetUnLockCharactor("1");
    data.SetUnLockCharactor("4");
    data.SetUnLockGhost("101");
    data.SetUnLockPet(2);
    data.SetTutorialAwardRecord(1);
    data.SetTutorialAwardRecord(2);
    data.isFinishedTutorial = true;
    data.AddTeconologyNumber("瞭望台");
    data.AddTeconologyNumber("冰箱");
    data.playTime = 60;
    data.AddOneTimeEvent("first_open");
    data.AddLifeStoryRecord(StoryType::获胜总数, 3);
    data.AddLifeStoryRecord(StoryType::伤害总数, 2000000000);
    data.AddLifeStoryRecord(StoryType::伤害总数, 2000000000);
    data.UnlockOnline2WatchAdCount = 1;
    data.UnlockGhost2WatchAdCount = 3;
    data.isCommentVersion = true;
    data.CommentStartCount = 5;
    data.FinishGameCount = 9;
    data.isGhostModeUnLock = true;
    data.stage = 6;
    return data;
}

TEST(GameDataJson, WritesEveryMemberCompactlyInDeclarationOrder) {
    EXPECT_EQ(GameDataJson::Write(GameData{}), kDefaultRecord);
}

// The three wins are summed before writing and appear as the quoted text "3", while prop counts
// stay bare numbers. The search for the unlock maps spans two members: pet 3 must land in
// unlockGhost and leave unlockPet empty.
TEST(GameDataJson, WritesMapsAsObjectsAndLifeStoryCountsAsTexts) {
    GameData data;
    for (int win = 0; win < 3; ++win) data.AddLifeStoryRecord(StoryType::获胜总数, 1);
    data.SetUnLockPet(3);
    data.AddTeconologyNumber("瞭望台");
    data.SetTutorialAwardRecord(2);
    const std::string text = GameDataJson::Write(data);
    EXPECT_NE(text.find(R"("lifeStoryRecord":{"获胜总数":"3"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("unlockGhost":{"3":true},"unlockPet":{})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ownTechonology":{"瞭望台":1})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("tutorialAwardRecord":[2])"), std::string::npos) << text;
}

TEST(GameDataJson, FullRecordSurvivesTheRoundTrip) {
    const GameData original = FullRecord();
    const GameDataJson::ReadResult read = GameDataJson::Read(GameDataJson::Write(original));
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(*read.data, original);
    EXPECT_EQ(read.data->lifeStoryRecord.at("伤害总数"), "4000000000");
}

// The default for stage is 1, not 0, so a reader that zeroed missing members would fail here.
TEST(GameDataJson, AbsentMembersKeepTheConstructionDefaults) {
    const GameDataJson::ReadResult read = GameDataJson::Read(R"({"Level":3,"TotalExperience":1300})");
    ASSERT_TRUE(read.data);
    EXPECT_EQ(read.data->TotalExperience, 1300);
    EXPECT_EQ(read.data->stage, 1);
    EXPECT_FALSE(read.data->isCommentVersion) << "true only for new data";
    EXPECT_TRUE(read.data->firstVersion.empty());
    EXPECT_TRUE(read.problems.empty());
}

TEST(GameDataJson, UnknownMembersAreIgnored) {
    const GameDataJson::ReadResult read =
        GameDataJson::Read(R"({"SpecialCoin":7,"futureMember":{"deep":[1,2,{"x":null}]},"another":"x"})");
    ASSERT_TRUE(read.data);
    EXPECT_EQ(read.data->SpecialCoin, 7);
    EXPECT_TRUE(read.problems.empty());
}

struct DamagedMemberCase {
    const char* text;
    const char* problem;  // the start of the one problem line
};

// -2147483649 is one below the smallest 32-bit value and so tests the lower edge exactly. 1.5 and
// the text "3" are refused rather than rounded or converted.
TEST(GameDataJson, MembersOfTheWrongTypeKeepDefaultsAndAreReported) {
    // Each text also holds a good member, which must still be read.
    const DamagedMemberCase cases[] = {
        {R"({"Level":"3","PetChoiceId":4})", "Level: expected a whole number"},
        {R"({"stage":1.5,"PetChoiceId":4})", "stage: expected a whole number"},
        {R"({"TotalExperience":3000000000,"PetChoiceId":4})", "TotalExperience: expected a whole number within 32 bits"},
        {R"({"CommentStartCount":-2147483649,"PetChoiceId":4})", "CommentStartCount: expected"},
        {R"({"isFinishedTutorial":1,"PetChoiceId":4})", "isFinishedTutorial: expected true or false"},
        {R"({"firstVersion":null,"PetChoiceId":4})", "firstVersion: expected a text"},
        {R"({"unlockGhost":[1],"PetChoiceId":4})", "unlockGhost: expected an object"},
        {R"({"oneTimeEvent":"x","PetChoiceId":4})", "oneTimeEvent: expected a list"},
    };
    GameData expected;
    expected.PetChoiceId = 4;
    for (const DamagedMemberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const GameDataJson::ReadResult read = GameDataJson::Read(c.text);
        ASSERT_TRUE(read.data);
        ASSERT_EQ(read.problems.size(), 1u);
        // rfind with start position 0 can match only at index 0, so this is a prefix test that
        // leaves the rest of the line free.
        EXPECT_EQ(read.problems.front().rfind(c.problem, 0), 0u) << read.problems.front();
        EXPECT_EQ(*read.data, expected) << "only the damaged member falls back";
    }
}

// A bad entry costs only itself. Its problem line gives the member and the key, or the member and
// the index in the stored list: in [1,"x",3] the text sits at index 1, and 3 moves up into that
// place in the result. The bare number 3 is refused as a life story count because those counts are
// stored as texts.
TEST(GameDataJson, DamagedEntriesAreLeftOutOfMapsAndLists) {
    const GameDataJson::ReadResult read = GameDataJson::Read(
        R"({"unlockGhost":{"1":true,"2":5},"tutorialAwardRecord":[1,"x",3],"lifeStoryRecord":{"获胜总数":3,"杀鬼总数":"2"}})");
    ASSERT_TRUE(read.data);
    EXPECT_EQ(read.data->unlockGhost, (GameData::Map<bool>{{"1", true}}));
    EXPECT_EQ(read.data->tutorialAwardRecord, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(read.data->lifeStoryRecord, (GameData::Map<std::string>{{"杀鬼总数", "2"}}));
    EXPECT_EQ(read.problems,
              (std::vector<std::string>{"unlockGhost.2: expected true or false", "tutorialAwardRecord[1]: expected a whole number within 32 bits",
                                        "lifeStoryRecord.获胜总数: expected a text"}));
}

// Three kinds of refusal: text that is no JSON, valid JSON whose top level is not an object, such
// as null or 42, and an object that is cut short or followed by extra text.
TEST(GameDataJson, TextsThatAreNoRecordAreRefused) {
    const char* cases[] = {"", "not json", "[1,2]", "null", "\"text\"", "42", R"({"Level":1)", R"({"Level":1}x)"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const GameDataJson::ReadResult read = GameDataJson::Read(text);
        EXPECT_FALSE(read.data);
        EXPECT_FALSE(read.error.empty());
    }
}

// The byte 0xFF never occurs in UTF-8, so Write has to replace it instead of failing. It comes
// back as EF BF BD, the encoding of U+FFFD: the original byte is lost, but the record can still be
// saved.
TEST(GameDataJson, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    GameData data;
    data.AddOneTimeEvent("bad\xff name");
    const std::string text = GameDataJson::Write(data);
    ASSERT_FALSE(text.empty()) << "one odd name must not stop every save";
    const GameDataJson::ReadResult read = GameDataJson::Read(text);
    ASSERT_TRUE(read.data);
    EXPECT_EQ(read.data->oneTimeEvent, (std::vector<std::string>{"bad\xef\xbf\xbd name"}));
}

}  // namespace
