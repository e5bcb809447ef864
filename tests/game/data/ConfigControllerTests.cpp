/*
 * Loads small in-memory JSON tables through ConfigController and checks the lookups, fallbacks and
 * fault reports that come out. A test edits the fixture's map from resource path to JSON text,
 * then calls Load(), which points the controller at the map and loads at once. Damage to required
 * data must show in FatalError(), while lesser faults collect in Problems() and leave the other
 * rows usable. The last test skips the controller and calls the table reader directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/ConfigAssets.h"
#include "game/data/ConfigController.h"

namespace {

using hushvale::ConfigController;
using hushvale::GhostAILevel;
using hushvale::GhostBufferType;

// The smallest complete set of tables, each overridable by a test.
std::map<std::string, std::string> MinimalTables() {
    // Two levels, shared by the four battle tables, so asking for level 3 runs past the end.
    const std::string battle = R"({"class":"GhostBattleConfig","__GhostConfig":[
        {"level":1,"blood":100,"attack":10,"attackSpeed":1},{"level":2,"blood":150,"attack":14,"attackSpeed":1.1,"attck2Uplevel":5}]})";
    // Tests below rely on these IDs and their order: looks 3 and 7 show lookup by ID rather than
    // by position, and pet 2 stands before pet 1 so that sorting would be noticed.
    return {
        {"Config/baseConfig", R"({"class":"BaseConfig",
            "__CharactorDatas":[{"ID":3,"uiSprite":"man3"},{"ID":7,"uiSprite":"man7"}],
            "__GhostCharactorDatas":[{"ID":1,"identityContent":"A hunter"}],
            "__PropConfig":[{"sprite":"1铁门1","propType":"铁门","LevelProp":[
                {"level":1,"priceCoin":0,"blood":300},{"level":2,"priceCoin":60,"blood":500,
                 "condition":{"target":"1默认小床","level":2}}]}],
            "__GhostConfig":[{"level":1,"blood":90}]})"},
        {"Config/baseConfig2", R"({"class":"BaseConfig2","__TaskConfigs":[{"PropName":"1铁门1","beginLevel":1,"targetLevel":2,"taskCount":1}]})"},
        {"Config/lifeStoryConfig", R"({"class":"LifeStoryConfig","storyConfigList":[{"mType":"获胜总数","mEnglishKey":"Wins"}]})"},
        {"Config/ghostBattleConfig1", battle},
        {"Config/ghostBattleConfig2", battle},
        {"Config/ghostBattleConfig3", battle},
        {"Config/mainghostBattleConfig", battle},
        {"Config/GhostBufferConfig", R"({"class":"GhostBufferConfig","ghostBufferConfigList":[{"mType":"加攻击","mValue":[1.1,1.2,1.3]}]})"},
        {"Config/GhostBufferOddsConfig", R"({"class":"GhostBufferOddsConfig","ghostBufferConfigList":[{"mTriggerSecond":60,"mValue":[0.5,0.3,0.2,0,0]}]})"},
        {"Config/PetConfig", R"({"class":"PetConfig","petConfigList":[{"petId":2,"name_englishKey":"Cat"},{"petId":1}]})"},
        {"Config/StageConfig", R"({"class":"StageConfig","stageList":[{"ID":1,"stageTimeMax":180,"ghostInfos":[{"charactorID":100,"ghostConfigID":1,"difficulty":"LevelMedium"}]}]})"},
    };
}

class ConfigControllerTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the log sink and the tables and destroyed after them.
    engine::Engine m_engine;
    engine::CapturingLogSink m_log;
    std::map<std::string, std::string> m_tables = MinimalTables();

    ConfigController& Load() {
        ConfigController& controller = *ConfigController::Instance();
        // The source captures this and searches m_tables at call time, so it must not be called
        // once the fixture is gone. A path that is not in the map yields nullopt, an absent asset,
        // which differs from an asset with empty text.
        controller.SetTextSource([this](std::string_view path) -> std::optional<std::string> {
            auto it = m_tables.find(std::string(path));
            return it == m_tables.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        controller.LoadNow();
        return controller;
    }
};

TEST_F(ConfigControllerTest, LoadsAndIndexesEveryTable) {
    ConfigController& config = Load();
    ASSERT_TRUE(config.FatalError().empty()) << config.FatalError();
    EXPECT_TRUE(config.Problems().empty());
    EXPECT_EQ(config.GetCharactor(7)->uiSprite.name, "man7");
    const auto* door = config.GetSinglePropConfig("1铁门1", 2);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->blood, 500);
    EXPECT_EQ(door->condition.target.name, "1默认小床");
    EXPECT_EQ(config.GetPropConfig("1铁门1")->propType, hushvale::PropType::铁门);
    // Counted per prop, not per level: the door has two levels yet gives one entry.
    EXPECT_EQ(config.AllOneLevelProps.size(), 1u);
    EXPECT_EQ(config.GetAllAIBuildTask().front().IsUpgradeTask(), true);
    EXPECT_EQ(config.GetStage(1)->ghostInfos.front().difficulty, GhostAILevel::LevelMedium);
    EXPECT_EQ(config.GetAllPetConfig().front().petId, 2) << "authored order";
    EXPECT_EQ(config.GetPetConfig("1")->petId, 1);
}

TEST_F(ConfigControllerTest, AReloadListsEachPropOnce) {
    ConfigController& config = Load();
    // Loads again on the same controller; a list that was appended to rather than rebuilt would
    // now hold two entries.
    config.LoadNow();
    ASSERT_EQ(config.AllOneLevelProps.size(), 1u);
    EXPECT_EQ(config.AllOneLevelProps.front(), config.GetPropConfig("1铁门1"));
}

TEST_F(ConfigControllerTest, LookupsFallBackAsTheGameExpects) {
    ConfigController& config = Load();
    EXPECT_EQ(config.GetCharactor(999)->ID, 3) << "an unknown saved look falls back to the first one";
    EXPECT_EQ(config.GetGhostCharactor(42)->ID, 1);
    EXPECT_EQ(config.GetGhostBattleConfig(3, GhostAILevel::Level2Man), nullptr) << "past the last level";
    // Levels count from 1, so level 2 of [1.1, 1.2, 1.3] is 1.2. Level 4 has no value and 加移速 has
    // no row; both give the fallback 1.0.
    EXPECT_FLOAT_EQ(config.GetSingleGhostBufferConfigValue(GhostBufferType::加攻击, 2), 1.2f);
    EXPECT_FLOAT_EQ(config.GetSingleGhostBufferConfigValue(GhostBufferType::加攻击, 4), 1.0f) << "not the last value";
    EXPECT_FLOAT_EQ(config.GetSingleGhostBufferConfigValue(GhostBufferType::加移速, 1), 1.0f);
    EXPECT_TRUE(m_log.Contains("GetSingleGhostBufferConfigValue fail:buffType:加移速,level:1"));
    // The one odds row is for second 60, so 61 finds nothing and the fallback puts all the weight
    // on the first entry.
    const auto odds = config.GetSingleGhostBufferOddsConfig(61);
    EXPECT_EQ(odds.mValue, (std::vector<float>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(m_log.Contains("GetSingleBhostBufferOddsConfig fail:triggerSecond:61"));
    EXPECT_EQ(config.GetSinglePropConfig("", 1), nullptr);
    EXPECT_TRUE(m_log.Contains(" try GetSinglePropConfig key is null"));
    EXPECT_EQ(config.GetSinglePropConfig("1铁门1", 9), nullptr);
    EXPECT_EQ(config.GetPropConfig("nothing"), nullptr);
}

TEST_F(ConfigControllerTest, AMissingOrWrongClassRequiredTableIsFatal) {
    struct Case {
        std::string path;
        std::string text;  // empty: the asset is absent
    };
    // One way to fail per row: an absent asset, readable JSON of another class, and text that does
    // not parse.
    const Case cases[] = {
        {"Config/StageConfig", ""},
        {"Config/baseConfig", R"({"class":"PetConfig"})"},
        {"Config/ghostBattleConfig2", "not json"},
    };
    for (const Case& c : cases) {
        engine::Engine run;
        // Starts from intact tables again. Otherwise the stage table removed by the first case
        // would still be missing in the second, and the error could name the wrong asset.
        m_tables = MinimalTables();
        if (c.text.empty()) {
            m_tables.erase(c.path);
        } else {
            m_tables[c.path] = c.text;
        }
        ConfigController& config = Load();
        EXPECT_NE(config.FatalError().find(c.path), std::string::npos) << c.path;
    }
}

TEST_F(ConfigControllerTest, AnOptionalTableMayBeMissing) {
    m_tables.erase("Config/lifeStoryConfig");
    ConfigController& config = Load();
    EXPECT_TRUE(config.FatalError().empty());
    EXPECT_TRUE(config.GetAllLifeStoryConfig().empty());
}

TEST_F(ConfigControllerTest, OptionalFieldProblemsNameTheAssetAndTheFieldAndKeepTheRest) {
    // Both props use the key 1铜矿, the first look has a number for its sprite, and the first prop's
    // level has a text for its price. 1e300 fits a double but is far above the float limit of
    // about 3.4e38.
    m_tables["Config/baseConfig"] = R"({"class":"BaseConfig",
        "__CharactorDatas":[{"ID":3,"uiSprite":5},{"ID":4}],
        "__PropConfig":[{"sprite":"1铜矿","propType":"铁门","LevelProp":[{"level":1,"priceCoin":"cheap","attckRange":1e300}]},
                        {"sprite":"1铜矿","propType":"铁门","LevelProp":[{"level":1}]}]})";
    ConfigController& config = Load();
    EXPECT_TRUE(config.FatalError().empty()) << config.FatalError();
    const auto& problems = config.Problems();
    // Compares whole lines, so the asset path, the row counted from 0, the field and the wording
    // must all match.
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p == text; });
    };
    EXPECT_TRUE(has("Config/baseConfig: __CharactorDatas[0].uiSprite: expected a text"));
    EXPECT_TRUE(has("Config/baseConfig: __PropConfig[0].LevelProp[0].priceCoin: expected a whole number"));
    EXPECT_TRUE(has("Config/baseConfig: __PropConfig[0].LevelProp[0].attckRange: expected a number"))
        << "a number no float holds";
    EXPECT_TRUE(has("Config/baseConfig props: duplicate key 1铜矿"));
    // An unknown ID would return the first look, ID 3, so getting 4 shows that the row after the
    // faulty one was kept.
    EXPECT_EQ(config.GetCharactor(4)->ID, 4);
}

struct RequiredFieldCase {
    const char* name;
    const char* asset;
    const char* text;
    const char* fault;  // table, row and field, then what is wrong
};

// Each text replaces a whole table. A missing time limit and a limit of 0 must give different
// messages. The pet ID 4294967296 is 2^32: cut to 32 bits it would become 0, so its range has to
// be checked before narrowing.
const RequiredFieldCase kRequiredFieldCases[] = {
    {"StageWithoutTimeLimit", "Config/StageConfig",
     R"({"class":"StageConfig","stageList":[{"ID":1,"ghostInfos":[]}]})", "stageList[0].stageTimeMax: missing"},
    {"StageWithZeroTimeLimit", "Config/StageConfig",
     R"({"class":"StageConfig","stageList":[{"ID":1,"stageTimeMax":0,"ghostInfos":[]}]})",
     "stageList[0].stageTimeMax: must be above 0, not 0"},
    {"GhostWithoutDifficulty", "Config/StageConfig",
     R"({"class":"StageConfig","stageList":[{"ID":1,"stageTimeMax":60,"ghostInfos":[{"charactorID":1,"ghostConfigID":1}]}]})",
     "stageList[0].ghostInfos[0].difficulty: missing"},
    {"LookIdOfTheWrongType", "Config/baseConfig",
     R"({"class":"BaseConfig","__CharactorDatas":[{"ID":"three"}],"__PropConfig":[],"__GhostConfig":[]})",
     "__CharactorDatas[0].ID: expected a whole number"},
    {"PropOfAnUnknownType", "Config/baseConfig",
     R"({"class":"BaseConfig","__PropConfig":[{"sprite":"1铜矿","propType":"金矿","LevelProp":[]}],"__GhostConfig":[]})",
     "__PropConfig[0].propType: not a member name: \"金矿\""},
    {"BattleRowThatIsNoObject", "Config/ghostBattleConfig3", R"({"class":"GhostBattleConfig","__GhostConfig":[7]})",
     "__GhostConfig[0]: expected an object"},
    {"PetWithAnIdTooLarge", "Config/PetConfig", R"({"class":"PetConfig","petConfigList":[{"petId":4294967296}]})",
     "petConfigList[0].petId: expected a whole number"},
};

class ConfigRequiredFieldTest : public ConfigControllerTest,
                                public ::testing::WithParamInterface<RequiredFieldCase> {};

TEST_P(ConfigRequiredFieldTest, StopsTheBootNamingTheFileTableRowAndField) {
    m_tables[GetParam().asset] = GetParam().text;
    ConfigController& config = Load();
    // The asset path and the fault are reported separately here; FatalError() must contain the
    // fault text as well.
    EXPECT_EQ(config.FatalAsset(), GetParam().asset);
    EXPECT_EQ(config.FatalFault(), GetParam().fault);
    EXPECT_NE(config.FatalError().find(GetParam().fault), std::string::npos) << config.FatalError();
}

// GoogleTest accepts only letters, digits and underscores in these name suffixes, and they must be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(Faults, ConfigRequiredFieldTest, ::testing::ValuesIn(kRequiredFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Regression: naming a deeply nested non-member enum value once recursed per level.
TEST(ConfigAssetsTest, DeeplyNestedEnumValueIsReportedWithoutRecursion) {
    // The brackets balance, 100,000 opening and as many closing, so the text is well-formed JSON
    // and its depth is the difficulty, not a syntax error. One stack frame per level could exhaust
    // the stack.
    std::string nested(100000, '[');
    nested += std::string(100000, ']');
    const std::string json = R"({"class":"BaseConfig","__PropConfig":[{"propType":)" + nested + "}]}";
    std::vector<std::string> problems;
    auto config = hushvale::ConfigAssets::ReadBaseConfig("Config/baseConfig", json, problems);
    // Either the text is refused or the field is reported; above all, no crash.
    EXPECT_TRUE(config == nullptr || !problems.empty());
}

}  // namespace
