/*
 * Checks how GameSaveController loads, repairs, backs up and writes the player's record under one
 * key of a preference store. The store comes from a static factory, which has to be set before the
 * first Instance() call of an engine's life. The fixture tests use a store in memory, filled with
 * the text a test passes to Load. The later tests work on a file in a temporary folder, where each
 * RunGame is one start of the game and what passes between starts goes through the file. Because
 * the factory outlives the engine, both ways put a plain memory factory back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/LimitedFolder.h"
#include "support/StoreRows.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameSaveController.h"

namespace {

using engine::LogSeverity;
using engine::PreferenceStore;
using hushvale::GameData;
using hushvale::GameDataJson;
using hushvale::GameSaveController;
using hushvale::StoryType;

const std::string kSaveKey(GameSaveController::kSaveKey);

// rfind from position 0 can match at the very start alone, so the rest of the text is not
// searched.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Parses what the store holds, not what the controller has in memory, so it shows what was really
// written. A record that does not read marks the test failed and gives a default GameData, so the
// caller's comparison can go on without touching an empty optional.
GameData ReadStored(PreferenceStore& store) {
    GameDataJson::ReadResult read = GameDataJson::Read(store.GetString(kSaveKey));
    EXPECT_TRUE(read.data) << read.error;
    return read.data.value_or(GameData{});
}

// Tests never reach the player's own data folder, whatever a test left behind.
void UseFreshMemoryStores() {
    GameSaveController::SetStoreFactory([] { return PreferenceStore::InMemory(); });
}

class GameSaveControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads m_storedText when the controller asks for its store, not here, so Load
        // can still choose the text after SetUp.
        GameSaveController::SetStoreFactory([this] {
            PreferenceStore store = PreferenceStore::InMemory();
            if (m_storedText) store.SetString(kSaveKey, *m_storedText);
            return store;
        });
    }
    // The factory set in SetUp holds a pointer to this fixture, so it has to be replaced before
    // the fixture is destroyed.
    void TearDown() override { UseFreshMemoryStores(); }

    // The text must be in place before Instance() creates the controller, so a test calls this
    // once, before anything else. With nullopt the key is absent, as at a first start, which is
    // not the same as an empty stored text.
    GameSaveController& Load(std::optional<std::string> storedText = std::nullopt) {
        m_storedText = std::move(storedText);
        return *GameSaveController::Instance();
    }

    engine::CapturingLogSink m_log;
    engine::Engine m_engine;
    std::optional<std::string> m_storedText;
};

TEST_F(GameSaveControllerTest, FirstStartMakesNewDataOfThisVersion) {
    GameSaveController& save = Load();
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "new data"));
    EXPECT_EQ(save.GData().firstVersion, GameData::RunningVersion());
    EXPECT_FALSE(save.GData().isUpgradeVersion);
    EXPECT_TRUE(save.GData().isCommentVersion);
    EXPECT_EQ(save.GData().stage, 1);
    EXPECT_FALSE(save.Store().HasKey(kSaveKey)) << "nothing is written before the first save";
    EXPECT_TRUE(save.UnreadableBackupKey().empty());

    ASSERT_TRUE(save.Save());
    EXPECT_EQ(ReadStored(save.Store()), save.GData());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "保存数据成功"));
}

// In the first two cases the stored flag is the opposite of the expected one, so a flag merely
// read back would fail. 0.0.0 is older than the running version and counts as an upgrade; 999.0 is
// newer and does not.
TEST_F(GameSaveControllerTest, UpgradeIsRecomputedAtEveryLoad) {
    const std::pair<std::string, bool> cases[] = {
        {R"({"firstVersion":"0.0.0","isUpgradeVersion":false})", true},
        {R"({"firstVersion":"999.0","isUpgradeVersion":true})", false},
        {R"({"isUpgradeVersion":true})", false},  // no first version: "0", which does not parse
    };
    GameSaveController& save = Load(R"({"stage":2})");
    for (const auto& [stored, upgrade] : cases) {
        SCOPED_TRACE(stored);
        // Writes into the controller's own store and loads again in place, which tries each record
        // without a new engine.
        ASSERT_TRUE(save.Store().SetString(kSaveKey, stored));
        save.InitFileData();
        EXPECT_EQ(save.GData().isUpgradeVersion, upgrade);
    }
    EXPECT_EQ(save.GData().firstVersion, "0");
    EXPECT_FALSE(m_log.Contains("new data"));
}

// Level is worked out from TotalExperience, not taken from the record: 650 comes out as level 2
// with 50 experience into it, although 0 was stored. Negative coins become 0 and stage 0 becomes
// 1.
TEST_F(GameSaveControllerTest, StoredRecordIsRepairedAtLoad) {
    GameSaveController& save = Load(R"({"TotalExperience":650,"Level":0,"SpecialCoin":-4,"GhostCoin":-9,"stage":0})");
    const GameData& data = save.GData();
    EXPECT_EQ(data.Level, 2);
    EXPECT_EQ(data.CurrentLevelExperience, 50);
    EXPECT_EQ(data.SpecialCoin, 0);
    EXPECT_EQ(data.GhostCoin, 0);
    EXPECT_EQ(data.stage, 1);
}

TEST_F(GameSaveControllerTest, RecordWithoutStageOpensStageOne) {
    GameSaveController& save = Load(R"({"firstVersion":"0.1","SpecialCoin":25})");
    EXPECT_EQ(save.GData().stage, 1);
    EXPECT_EQ(save.GData().SpecialCoin, 25);
    // New data starts with this flag true, so a stored record that lacks it must not be treated as
    // a first start.
    EXPECT_FALSE(save.GData().isCommentVersion) << "an absent member keeps the construction default";
}

TEST_F(GameSaveControllerTest, UnreadableRecordIsKeptAsideAndAFreshRecordUsed) {
    // The text breaks off after the last colon, so it is no valid JSON and nothing is taken from
    // it, not even the 90000 experience that can still be seen.
    const std::string unreadable = R"({"TotalExperience":90000,"SpecialCoin":)";
    GameSaveController& save = Load(unreadable);

    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "save data could not be read"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "new data"));
    EXPECT_EQ(save.GData().firstVersion, GameData::RunningVersion());
    EXPECT_EQ(save.GData().TotalExperience, 0);

    const std::string backupKey = save.UnreadableBackupKey();
    EXPECT_TRUE(StartsWith(backupKey, GameSaveController::kUnreadablePrefix)) << backupKey;
    EXPECT_EQ(save.Store().GetString(backupKey), unreadable);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "kept as \"" + backupKey + "\""));

    save.GData().AddExp(300);
    // The first save replaces the broken text under the save key; from then on the backup is the
    // one place that still has it.
    for (int save_count = 0; save_count < 3; ++save_count) ASSERT_TRUE(save.Save());
    EXPECT_EQ(ReadStored(save.Store()).TotalExperience, 300);
    EXPECT_EQ(save.Store().GetString(backupKey), unreadable) << "later saves never touch the copy";
}

// This text is valid JSON with one bad member, so that member alone falls back to 0 while the
// stage and the unlock are kept. The original is still put aside, because the next save would
// overwrite "lots" for good.
TEST_F(GameSaveControllerTest, DamagedMembersFallBackAndTheOriginalIsKept) {
    const std::string damaged = R"({"SpecialCoin":"lots","stage":3,"unlockCharactors":{"2":true}})";
    GameSaveController& save = Load(damaged);
    EXPECT_EQ(save.GData().SpecialCoin, 0);
    EXPECT_EQ(save.GData().stage, 3);
    EXPECT_TRUE(save.GData().IsCharactorUnLock("2"));
    EXPECT_FALSE(m_log.Contains("new data"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "save data: SpecialCoin: expected a whole number"));
    EXPECT_EQ(save.Store().GetString(save.UnreadableBackupKey()), damaged);
}

// The values 11 and 12 tell the two writes apart: without the save at quitting, the store would
// still hold 11.
TEST_F(GameSaveControllerTest, SavesOnlyWhenSentToTheBackgroundOrQuitting) {
    GameSaveController& save = Load();
    save.GData().SpecialCoin = 11;
    save.OnApplicationPause(false);
    EXPECT_FALSE(save.Store().HasKey(kSaveKey)) << "coming back to the foreground saves nothing";
    save.OnApplicationPause(true);
    EXPECT_EQ(ReadStored(save.Store()).SpecialCoin, 11);
    save.GData().SpecialCoin = 12;
    save.OnApplicationQuit();
    EXPECT_EQ(ReadStored(save.Store()).SpecialCoin, 12);
}

TEST_F(GameSaveControllerTest, RatingPrompt) {
    GameSaveController& save = Load();
    // Star counts are held within 1 to 5: -3 and 0 are stored as 1, and 9 as 5.
    const std::pair<int, int> stars[] = {{-3, 1}, {0, 1}, {1, 1}, {4, 4}, {5, 5}, {9, 5}};
    for (const auto& [given, kept] : stars) {
        save.SetCommentStartCount(given);
        EXPECT_EQ(save.GData().CommentStartCount, kept) << given;
    }

    struct PromptCase {
        bool isCommentVersion;
        int commentStartCount;
        int finishGameCount;
        bool show;
    };
    // The prompt needs the version flag, no star count above 0 and at least two finished games.
    // One game is too few, 3 stars mean the player has already rated, and -1 counts as not rated.
    const PromptCase prompts[] = {
        {true, 0, 2, true}, {true, 0, 1, false}, {true, 3, 5, false}, {false, 0, 5, false}, {true, -1, 2, true},
    };
    for (const PromptCase& c : prompts) {
        // The fields are set directly because SetCommentStartCount would turn the 0 and -1 of
        // these cases into 1.
        save.GData().isCommentVersion = c.isCommentVersion;
        save.GData().CommentStartCount = c.commentStartCount;
        save.GData().FinishGameCount = c.finishGameCount;
        EXPECT_EQ(save.IsNeedShowCommented(), c.show)
            << c.isCommentVersion << " " << c.commentStartCount << " " << c.finishGameCount;
    }
}

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder final {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hv-save-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so the path is taken from
        // the same string afterwards. ADD_FAILURE is used because the ASSERT macros return from
        // the function, which a constructor does not allow.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path File(const char* name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// One run of the game over the store file: a fresh engine and controller.
void RunGame(const std::filesystem::path& storeFile, const std::function<void(GameSaveController&)>& play) {
    // The path is captured by value because the factory is kept beyond this statement.
    GameSaveController::SetStoreFactory([storeFile] { return PreferenceStore(storeFile); });
    {
        // The inner scope ends the engine, and the controller with it, before the factory changes
        // and before the caller opens the same file again.
        engine::Engine engine;
        play(*GameSaveController::Instance());
    }
    UseFreshMemoryStores();
}

TEST(GameSaveControllerFile, RecordSurvivesSaveAndReload) {
    engine::CapturingLogSink log;
    TempFolder folder;
    const auto storeFile = folder.File("preferences.sqlite");
    GameData saved;
    RunGame(storeFile, [&saved](GameSaveController& save) {
        GameData& data = save.GData();
        data.AddExp(1300);
        data.AddSpecilCoin(75);
        data.SetUnLockCharactor("3");
        data.SetUnLockPet(2);
        data.AddTeconologyNumber("能量罩");
        data.AddLifeStoryRecord(StoryType::伤害总数, 2147483647);
        // Added twice to go past the range of a 32-bit int: 2 * 2147483647 = 4294967294, which the
        // second run expects back as text.
        data.AddLifeStoryRecord(StoryType::伤害总数, 2147483647);
        data.AddOneTimeEvent("first_open");
        data.SetTutorialAwardRecord(4);
        data.stage = 5;
        ASSERT_TRUE(save.Save());
        saved = data;
    });
    // The first run starts without a record and logs "new data" itself; clearing the log makes the
    // last check speak for the second run alone.
    log.Clear();
    RunGame(storeFile, [&saved](GameSaveController& save) {
        EXPECT_EQ(save.GData(), saved);
        EXPECT_EQ(save.GData().GetLifeStoryRecord(StoryType::伤害总数), "4294967294");
    });
    EXPECT_FALSE(log.Contains("new data"));
}

TEST(GameSaveControllerFile, EachUnreadableRecordGetsItsOwnBackup) {
    engine::CapturingLogSink log;
    TempFolder folder;
    const auto storeFile = folder.File("preferences.sqlite");
    auto storeUnreadable = [&storeFile](const std::string& text) {
        // The store lives just for this call, so the file is closed again before the next run
        // opens it.
        PreferenceStore store(storeFile);
        ASSERT_TRUE(store.SetString(kSaveKey, text));
    };
    std::string firstBackup;
    std::string secondBackup;
    storeUnreadable("first broken text");
    RunGame(storeFile, [&firstBackup](GameSaveController& save) {
        firstBackup = save.UnreadableBackupKey();
        save.GData().SpecialCoin = 3;
        // Puts a readable record under the save key, so the second broken text arrives as a new
        // fault and not as a leftover of the first.
        ASSERT_TRUE(save.Save());
    });
    storeUnreadable("second broken text");
    RunGame(storeFile, [&secondBackup](GameSaveController& save) {
        secondBackup = save.UnreadableBackupKey();
        ASSERT_TRUE(save.Save());
    });

    ASSERT_FALSE(firstBackup.empty());
    EXPECT_NE(firstBackup, secondBackup);
    PreferenceStore store(storeFile);
    EXPECT_EQ(store.GetString(firstBackup), "first broken text");
    EXPECT_EQ(store.GetString(secondBackup), "second broken text");
}

struct UnreadableCase {
    const char* name;
    const char* valueSql;  // what another program left under the save key
    // The bytes the backup must hold, in hex. The number 42 is kept as its two digits in text,
    // hence 3432.
    const char* storedHex;
};

class UnreadableRecordTest : public ::testing::TestWithParam<UnreadableCase> {};

// Restarting must not pile up copies of the same unreadable record: it is kept once,
// under one key, and the repaired record is written back at the first start.
TEST_P(UnreadableRecordTest, IsKeptOnceAndTheRepairedRecordWrittenAtOnce) {
    engine::CapturingLogSink log;
    TempFolder folder;
    const auto storeFile = folder.File("preferences.sqlite");
    // Restarts, and the same record stored again (by an older copy, or restored by hand).
    engine::test::StoreRaw(storeFile, kSaveKey, GetParam().valueSql);
    // None of the three runs calls Save, so a readable record at the end must come from loading
    // itself. The first start makes the backup, the second finds a repaired record and adds none,
    // and the third meets the same broken record again and must use the backup already there.
    RunGame(storeFile, [](GameSaveController&) {});
    RunGame(storeFile, [](GameSaveController&) {});
    engine::test::StoreRaw(storeFile, kSaveKey, GetParam().valueSql);
    RunGame(storeFile, [](GameSaveController&) {});

    const auto backups = engine::test::KeysStartingWith(storeFile, std::string(GameSaveController::kUnreadablePrefix));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(engine::test::StoredHex(storeFile, backups.front()), GetParam().storedHex);
    const GameDataJson::ReadResult repaired = GameDataJson::Read(PreferenceStore(storeFile).GetString(kSaveKey));
    // Both parts are needed: a record with a damaged member does yield data, and its problems list
    // is what gives it away.
    EXPECT_TRUE(repaired.data && repaired.problems.empty()) << repaired.error;
}

// The last argument names each test after its case; GoogleTest needs these names to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Records, UnreadableRecordTest,
    ::testing::Values(UnreadableCase{"GarbageText", "'garbage {'", "67617262616765207B"},
                      UnreadableCase{"Blob", "x'7B2200FF'", "7B2200FF"},
                      UnreadableCase{"Number", "42", "3432"},
                      UnreadableCase{"DamagedMember", "'{\"SpecialCoin\":\"lots\"}'",
                                     "7B225370656369616C436F696E223A226C6F7473227D"}),
    [](const auto& info) { return std::string(info.param.name); });

// The player still sees their progress from a folder that may not be written, and
// every save says it failed, with the reason, instead of "saved".
TEST(GameSaveControllerFile, ReadOnlyFolderShowsTheProgressAndFailsEverySave) {
    engine::test::LimitedFolder folder;
    const auto storeFile = folder.File("preferences.sqlite");
    // Runs while the folder can still be written, so that there is progress to show afterwards.
    RunGame(storeFile, [](GameSaveController& save) {
        save.GData().SpecialCoin = 40;
        ASSERT_TRUE(save.Save());
    });
    // MakeReadOnly answers with the reason it could not do so, or with empty text on success; the
    // test is skipped where the system does not allow it.
    if (const std::string why = folder.MakeReadOnly(); !why.empty()) GTEST_SKIP() << "no read-only folder: " << why;
    // Created after the writable run, whose successful save would otherwise be in the log and
    // break the last check.
    engine::CapturingLogSink log;
    std::vector<engine::StoreFault> failures;
    const engine::Connection listening =
        GameSaveController::OnSaveFailed.Subscribe([&failures](engine::StoreFault fault) { failures.push_back(fault); });

    RunGame(storeFile, [](GameSaveController& save) {
        EXPECT_EQ(save.GData().SpecialCoin, 40);
        // The fault is known from loading, before any save has been tried.
        EXPECT_EQ(save.SaveFault(), engine::StoreFault::ReadOnly);
        EXPECT_FALSE(save.Save()) << "even a save of an unchanged record";
        save.GData().SpecialCoin = 41;
        EXPECT_FALSE(save.Save());
    });

    // Exactly one report for each failed Save; opening the read-only store adds none.
    EXPECT_EQ(failures, (std::vector<engine::StoreFault>{engine::StoreFault::ReadOnly, engine::StoreFault::ReadOnly}));
    EXPECT_FALSE(log.Contains("保存数据成功"));
}

TEST(GameSaveControllerFile, FullDiskFailsTheSaveAndTheNextSaveWritesWhenRoomComesBack) {
    engine::test::LimitedFolder folder;
    if (const std::string why = folder.WhyNoFixedRoom(); !why.empty()) GTEST_SKIP() << "no small file system: " << why;
    const auto storeFile = folder.File("preferences.sqlite");
    engine::CapturingLogSink log;
    RunGame(storeFile, [&folder](GameSaveController& save) {
        // Writes a first record while there is room, so the later failure comes from the full disk
        // and not from creating the store.
        ASSERT_TRUE(save.Save());
        folder.FillUp();
        save.GData().SpecialCoin = 7;
        // Makes the record much larger, so that saving it needs more room than the first one took.
        for (int i = 0; i < 200; ++i) save.GData().AddOneTimeEvent("event " + std::to_string(i));
        EXPECT_FALSE(save.Save());
        EXPECT_EQ(save.SaveFault(), engine::StoreFault::Full);
        folder.Free();
        // The same controller tries again without a restart; success also sets the fault back to
        // None.
        EXPECT_TRUE(save.Save());
        EXPECT_EQ(save.SaveFault(), engine::StoreFault::None);
    });
    // A new start reads the 7 from the file, which shows that the late save reached the disk and
    // not just memory.
    RunGame(storeFile, [](GameSaveController& save) { EXPECT_EQ(save.GData().SpecialCoin, 7); });
}

}  // namespace
