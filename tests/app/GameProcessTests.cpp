/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its output
 * and what it leaves in the preference store. A test prepares the store or the content on disk,
 * boots the game with HOME and XDG_DATA_HOME set to temporary folders, then reads the store back.
 * The order matters: the helpers that write go before the boot, and byte snapshots are taken after
 * the test's own writes, so that a difference can be laid to the game. The parameterised suites
 * send a table of cases through one body each.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>

#include "CopiedResources.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameData.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameSaveController.h"
#include "support/ChildProcess.h"
#include "support/LimitedFolder.h"
#include "support/StoreRows.h"
#include "support/TempDirectory.h"

namespace {

using engine::test::ChildProcess;
using hushvale::GameData;
using hushvale::GameDataJson;
using hushvale::GameSaveController;

const std::filesystem::path kGame = HV_GAME_EXECUTABLE;
// For runs that have to end by themselves. The lock test needs a copy that stays alive and passes
// a frame count instead.
const std::vector<std::string> kBootToMenu{"--headless", "--quit-after-menu"};
const std::string kSaveKey(GameSaveController::kSaveKey);
// A second copy and a broken install end with this same code, so those tests also look for the
// message in the error output to tell the reasons apart.
constexpr int kBootFailed = 1;
// An upper limit and not a delay: the wait ends as soon as the lock is seen.
constexpr std::chrono::seconds kLockWait(20);

// Has to match the layout the game builds under its data home, or the tests would prepare a store
// the game never opens. For "/t/data" it gives "/t/data/Hushvale/Hushvale/preferences.sqlite".
std::filesystem::path StoreIn(const std::filesystem::path& dataHome) {
    return dataHome / "Hushvale" / "Hushvale" / "preferences.sqlite";
}

std::vector<std::string> BackupKeys(const std::filesystem::path& store) {
    return engine::test::KeysStartingWith(store, std::string(GameSaveController::kUnreadablePrefix));
}

// The store object is a temporary that is gone at the end of its statement, before a caller starts
// the game on the same file. A failed ASSERT leaves this function and not the test that called it.
void StoreRecord(const std::filesystem::path& store, const GameData& record) {
    std::filesystem::create_directories(store.parent_path());
    ASSERT_TRUE(engine::PreferenceStore(store).SetString(kSaveKey, GameDataJson::Write(record)));
}

// GoogleTest's fatal checks need a void function, so a bad record is reported with EXPECT and a
// default one returned, which lets the caller's remaining checks run.
GameData ReadRecord(const std::filesystem::path& store) {
    GameDataJson::ReadResult read = GameDataJson::Read(engine::PreferenceStore(store).GetString(kSaveKey));
    EXPECT_TRUE(read.data && read.problems.empty()) << read.error;
    return read.data.value_or(GameData{});
}

class GameProcess : public ::testing::Test {
protected:
    // HOME is set as well, so that a fall back to ~/.local/share also lands in the temporary
    // folder.
    ChildProcess::Environment Env(const std::filesystem::path& dataHome) const {
        return {{"HOME", m_home.Path().string()}, {"XDG_DATA_HOME", dataHome.string()}};
    }
    ChildProcess::Result Boot(const std::filesystem::path& dataHome) const {
        return ChildProcess::Run(kGame, kBootToMenu, Env(dataHome));
    }
    std::filesystem::path DataHome() const { return m_home.File("data"); }

    engine::test::TempDirectory m_home;
};

TEST_F(GameProcess, AReadOnlyDataFolderShowsTheProgressAndWritesNothing) {
    engine::test::LimitedFolder folder;
    const std::filesystem::path store = StoreIn(folder.Path());
    GameData record;
    record.SpecialCoin = 40;
    StoreRecord(store, record);
    // The record is stored first, because nothing could be written once the folder is read-only. A
    // machine that cannot provide such a folder skips the test.
    if (const std::string why = folder.MakeReadOnly(store.parent_path()); !why.empty())
        GTEST_SKIP() << "no read-only folder: " << why;
    const std::string before = engine::test::ReadBytes(store);

    const ChildProcess::Result run = Boot(folder.Path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("the main menu was drawn"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("opened it for reading only"), std::string::npos) << run.err;
    EXPECT_EQ(engine::test::ReadBytes(store), before);
}

// Unreadable text on a full disk cannot be repaired yet; it is, at the first start
// after room came back, with its backup.
TEST_F(GameProcess, AFullDiskFailsTheRepairUntilRoomComesBack) {
    engine::test::LimitedFolder folder;
    if (const std::string why = folder.WhyNoFixedRoom(); !why.empty()) GTEST_SKIP() << "no small file system: " << why;
    const std::filesystem::path store = StoreIn(folder.Path());
    // The value is an SQL literal, so the inner quotes make it text. The stored bytes are those of
    // garbage {, which the backup must show as 67617262616765207B.
    engine::test::StoreRaw(store, kSaveKey, "'garbage {'");

    // Filled after the bad text is in, since the text needs room itself, and freed between the two
    // boots so that the second one can write.
    folder.FillUp();
    const ChildProcess::Result full = Boot(folder.Path());
    folder.Free();
    const ChildProcess::Result roomy = Boot(folder.Path());

    EXPECT_EQ(full.exitCode, 0) << full.err;
    EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
    EXPECT_NE(full.err.find("the save data may not be written"), std::string::npos) << full.err;
    EXPECT_EQ(roomy.exitCode, 0) << roomy.err;
    // One backup after two boots: the failed attempt must not leave another beside the one made
    // later.
    ASSERT_EQ(BackupKeys(store).size(), 1u);
    EXPECT_EQ(engine::test::StoredHex(store, BackupKeys(store).front()), "67617262616765207B");
    // The garbage carried no version, so finding the running one shows that a new record took its
    // place.
    EXPECT_EQ(ReadRecord(store).firstVersion, GameData::RunningVersion());
}

// Probes the lock by trying to take it through a descriptor of its own. LOCK_NB makes the call
// fail at once where it would otherwise wait for the holder to end. A file that does not exist yet
// counts as not held, so the caller's loop simply polls on. If the probe gets the lock, close
// gives it up again.
bool LockHeld(const std::filesystem::path& lockFile) {
    const int descriptor = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return held;
}

// The second copy must never overwrite the first one's progress; a copy that died
// leaves no lock behind.
TEST_F(GameProcess, ASecondCopySaysTheGameIsRunningAndWritesNothing) {
    const std::filesystem::path store = StoreIn(DataHome());
    GameData record;
    record.SpecialCoin = 12;
    StoreRecord(store, record);
    // The frame count is far more than the test waits for, so this copy is still running when the
    // second one starts.
    ChildProcess first(kGame, {"--headless", "--frames", "100000000"}, Env(DataHome()));
    const std::filesystem::path lockFile = store.string() + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (!LockHeld(lockFile) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(LockHeld(lockFile)) << "the first copy never took the lock";
    const std::string before = engine::test::ReadBytes(store);

    const ChildProcess::Result second = Boot(DataHome());
    // The kernel releases a flock when the holder's last descriptor closes, so the third boot can
    // succeed without any clean-up by the killed copy.
    first.Kill();
    const ChildProcess::Result afterKill = Boot(DataHome());

    EXPECT_EQ(second.exitCode, kBootFailed);
    EXPECT_NE(second.err.find("The game is already running"), std::string::npos) << second.err;
    EXPECT_EQ(second.out.find("the main menu was drawn"), std::string::npos);
    // Compared after the third boot, so the snapshot covers the second copy, the rest of the first
    // one's run and the boot after the kill.
    EXPECT_EQ(engine::test::ReadBytes(store), before);
    EXPECT_EQ(afterKill.exitCode, 0) << afterKill.err;
    EXPECT_EQ(ReadRecord(store).SpecialCoin, 12);
}

struct ForeignRecordCase {
    const char* name;
    // Pasted as an SQL literal, which is how a case chooses the type the value is stored as.
    const char* valueSql;
    const char* storedHex;
};

// Joins the process fixture with GoogleTest's parameter access, so a TEST_P body can use both Boot
// and GetParam.
class GameProcessForeignRecord : public GameProcess, public ::testing::WithParamInterface<ForeignRecordCase> {};

TEST_P(GameProcessForeignRecord, IsKeptAsAnUnreadableBackup) {
    const std::filesystem::path store = StoreIn(DataHome());
    engine::test::StoreRaw(store, kSaveKey, GetParam().valueSql);

    const ChildProcess::Result run = Boot(DataHome());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("stored as another type"), std::string::npos) << run.err;
    const std::vector<std::string> backups = BackupKeys(store);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(engine::test::StoredHex(store, backups.front()), GetParam().storedHex);
    EXPECT_EQ(ReadRecord(store).firstVersion, GameData::RunningVersion());
}

// The blob has a zero byte in its middle, so a backup copied as a C string would stop at 7B22. The
// number is expected as its decimal digits in ASCII: 2147483648 begins 32 31 34 for "2", "1", "4".
INSTANTIATE_TEST_SUITE_P(Types, GameProcessForeignRecord,
                         ::testing::Values(ForeignRecordCase{"Blob", "x'7B2200FF'", "7B2200FF"},
                                           ForeignRecordCase{"Number", "2147483648", "32313437343833363438"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both counters hold 2147483647, so adding even one during the boot would not fit an int. Reading
// them back unchanged also requires that the reader reports no problems.
TEST_F(GameProcess, ACounterAtItsLimitLoadsWithoutWrapping) {
    const std::filesystem::path store = StoreIn(DataHome());
    GameData record;
    record.FinishGameCount = std::numeric_limits<int>::max();
    record.TotalExperience = std::numeric_limits<int>::max();
    StoreRecord(store, record);

    const ChildProcess::Result run = Boot(DataHome());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadRecord(store).FinishGameCount, std::numeric_limits<int>::max());
    EXPECT_EQ(ReadRecord(store).TotalExperience, std::numeric_limits<int>::max());
}

struct DataHomeCase {
    const char* name;
    const char* xdgDataHome;  // "@" stands for an absolute folder of the test
    // Relative to HOME in all three cases, the absolute one too, because its folder is made inside
    // the same temporary home.
    const char* storeUnderHome;
};

class GameProcessDataHome : public GameProcess, public ::testing::WithParamInterface<DataHomeCase> {};

// An empty or relative XDG_DATA_HOME is not a place: ~/.local/share is.
TEST_P(GameProcessDataHome, FollowsTheXdgRules) {
    // A std::string, so that the comparison with "@" looks at the characters and not at pointers.
    const std::string asked = GetParam().xdgDataHome;
    const std::filesystem::path absolute = m_home.File("absolute");
    const std::string xdg = asked == "@" ? absolute.string() : asked;
    const ChildProcess::Result run =
        ChildProcess::Run(kGame, kBootToMenu, {{"HOME", m_home.Path().string()}, {"XDG_DATA_HOME", xdg}});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(m_home.Path() / GetParam().storeUnderHome)) << GetParam().storeUnderHome;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GameProcessDataHome,
    ::testing::Values(DataHomeCase{"Empty", "", ".local/share/Hushvale/Hushvale/preferences.sqlite"},
                      DataHomeCase{"Relative", "relative/data", ".local/share/Hushvale/Hushvale/preferences.sqlite"},
                      DataHomeCase{"Absolute", "@", "absolute/Hushvale/Hushvale/preferences.sqlite"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenContentCase {
    const char* name;
    const char* file;
    bool truncate;  // else removed
    // Text the error output must contain, punctuation included. It names the resource without its
    // extension: Config/StageConfig.json is reported as Config/StageConfig.
    const char* named;
};

class GameProcessBrokenContent : public GameProcess, public ::testing::WithParamInterface<BrokenContentCase> {};

// A broken install stops the boot with a message naming the file, and touches no save.
TEST_P(GameProcessBrokenContent, StopsTheBootNamingTheFile) {
    // The damage is done to a copy, so the resources other tests use stay whole.
    const app_test::CopiedResources resources;
    if (GetParam().truncate) {
        resources.Truncate(GetParam().file);
    } else {
        resources.Remove(GetParam().file);
    }
    std::filesystem::create_directories(resources.GameFolder());
    // The executable is started from inside the copied tree. Neither the arguments nor the
    // environment name the damaged resources, so running kGame in its usual place would not tie
    // the run to them.
    std::filesystem::copy_file(kGame, resources.GameFolder() / "hushvale");
    const ChildProcess::Result run =
        ChildProcess::Run(resources.GameFolder() / "hushvale", kBootToMenu, Env(DataHome()));

    EXPECT_EQ(run.exitCode, kBootFailed) << run.out;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("so the game cannot start"), std::string::npos) << run.err;
    // Not even an empty store may appear, so the boot has to fail on its content before it creates
    // one.
    EXPECT_FALSE(std::filesystem::exists(StoreIn(DataHome())));
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameProcessBrokenContent,
    ::testing::Values(BrokenContentCase{"MissingStages", "Config/StageConfig.json", false, "(Config/StageConfig: not found)"},
                      BrokenContentCase{"TruncatedBaseConfig", "Config/baseConfig.json", true,
                                                        "(Config/baseConfig: not a JSON object)"},
                      BrokenContentCase{"MissingPropAtlas", "Atlas/道具.json", false, "\"Atlas/道具\" is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
