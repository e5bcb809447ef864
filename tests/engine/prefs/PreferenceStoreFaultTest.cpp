#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include "support/LimitedFolder.h"
#include "support/StoreRows.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using test::LimitedFolder;

constexpr const char* kFileName = "preferences.sqlite";
// Larger than the free room left in the folder once it is filled, so it needs new pages.
const std::string kLargeRecord(64 * 1024, 'r');

// A player whose data folder became read-only (a permission change, a read-only
// medium) still sees what was saved, and no save pretends to have been kept; settings
// changed in the run hold for the run.
TEST(PreferenceStoreFaultTest, ReadOnlyFolderIsReadAndEveryWriteFails) {
    LimitedFolder folder;
    const std::filesystem::path file = folder.File(kFileName);
    ASSERT_TRUE(PreferenceStore(file).SetString("record", "saved before"));
    if (const std::string why = folder.MakeReadOnly(); !why.empty()) GTEST_SKIP() << "no read-only folder: " << why;
    CapturingLogSink log;

    PreferenceStore store(file);

    EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::ReadOnly);
    EXPECT_EQ(store.Fault(), StoreFault::ReadOnly);
    EXPECT_EQ(store.GetString("record"), "saved before");
    EXPECT_FALSE(store.SetString("record", "not kept"));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetString("record"), "not kept") << "this run reads what it wrote";
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "opened it for reading only"));
    EXPECT_EQ(PreferenceStore(file).GetString("record"), "saved before") << "the file never changes";
}

// A full disk fails the write and keeps the old value; once room comes back the next
// write is kept, with no restart.
TEST(PreferenceStoreFaultTest, FullDiskFailsTheWriteUntilRoomComesBack) {
    LimitedFolder folder;
    if (const std::string why = folder.WhyNoFixedRoom(); !why.empty()) GTEST_SKIP() << "no small file system: " << why;
    const std::filesystem::path file = folder.File(kFileName);
    PreferenceStore store(file);
    ASSERT_TRUE(store.SetString("record", "old"));
    CapturingLogSink log;

    folder.FillUp();
    const bool writtenWhileFull = store.SetString("record", kLargeRecord);
    const StoreFault faultWhileFull = store.Fault();
    folder.Free();

    EXPECT_FALSE(writtenWhileFull);
    EXPECT_EQ(faultWhileFull, StoreFault::Full);
    EXPECT_EQ(store.GetString("record"), "old");
    EXPECT_TRUE(store.SetString("record", kLargeRecord));
    EXPECT_EQ(store.Fault(), StoreFault::None);
    EXPECT_EQ(PreferenceStore(file).GetString("record"), kLargeRecord);
}

// A disk already full when the game starts: the store is read, and written once room is back.
TEST(PreferenceStoreFaultTest, StoreOpenedOnAFullDiskIsWrittenOnceRoomComesBack) {
    LimitedFolder folder;
    if (const std::string why = folder.WhyNoFixedRoom(); !why.empty()) GTEST_SKIP() << "no small file system: " << why;
    const std::filesystem::path file = folder.File(kFileName);
    ASSERT_TRUE(PreferenceStore(file).SetString("record", "old"));
    CapturingLogSink log;
    folder.FillUp();

    PreferenceStore store(file);
    const PreferenceStore::Origin originWhileFull = store.GetOrigin();
    const bool writtenWhileFull = store.SetString("record", kLargeRecord);
    folder.Free();
    const bool writtenWithRoom = store.SetString("record", kLargeRecord);

    EXPECT_EQ(originWhileFull, PreferenceStore::Origin::ReadOnly);
    EXPECT_FALSE(writtenWhileFull);
    EXPECT_TRUE(writtenWithRoom);
    EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::File);
    EXPECT_EQ(PreferenceStore(file).GetString("record"), kLargeRecord);
}

// What another program stored under a key (bytes, a number) is copied as it is, so it
// can be kept aside before the key is replaced.
TEST(PreferenceStoreFaultTest, CopyKeepsAValueOfAnyTypeAsItIs) {
    const test::TempDirectory directory;
    const std::filesystem::path file = directory.File(kFileName);
    test::StoreRaw(file, "blob", "x'00FF10'");
    test::StoreRaw(file, "number", "42");

    PreferenceStore store(file);
    EXPECT_FALSE(store.HoldsString("blob"));
    EXPECT_FALSE(store.HoldsString("number"));
    ASSERT_TRUE(store.Apply(PreferenceBatch().Copy("blob", "kept blob").Copy("number", "kept number").SetString(
        "blob", "replaced")));

    EXPECT_EQ(store.GetInt("kept number"), 42);
    EXPECT_EQ(test::StoredHex(file, "kept blob"), "00FF10");
    EXPECT_EQ(store.GetString("blob"), "replaced");
    EXPECT_EQ(store.FindCopy("kept ", "number"), "kept number");
    EXPECT_EQ(store.FindCopy("kept ", "blob"), std::nullopt) << "the same bytes as text are another value";
    ASSERT_TRUE(store.SetInt("created", 42));
    EXPECT_EQ(store.FindCopy("kept ", "created"), "kept number") << "the value and its type, not the key";
}

}  // namespace
}  // namespace engine
