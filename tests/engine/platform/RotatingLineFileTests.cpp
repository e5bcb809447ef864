/*
 * Writes short lines under a 21-byte bound and reads both files back, to pin down when the current
 * file is moved aside and which lines survive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/RotatingLineFile.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

using test::ReadBytes;

TEST(RotatingLineFileTest, NeverPassesItsBoundAndKeepsTheOlderLinesInOneRotatedFile) {
    const test::TempDirectory folder;
    RotatingLineFile log(folder.File("sub/events.jsonl"), 21);  // the folder is made
    for (int line = 0; line < 9; ++line) ASSERT_TRUE(log.Append("line " + std::to_string(line)));
    // Seven bytes a line: three fit in 21, the fourth starts a new file.
    EXPECT_EQ(ReadBytes(log.path()), "line 6\nline 7\nline 8\n");
    EXPECT_EQ(ReadBytes(log.RotatedPath()), "line 3\nline 4\nline 5\n");
    EXPECT_LE(std::filesystem::file_size(log.path()), 21u);
}

TEST(RotatingLineFileTest, ALaterRunAppendsAndCountsWhatIsAlreadyThere) {
    const test::TempDirectory folder;
    {
        // The inner scope destroys this writer before the next one opens the same path.
        RotatingLineFile first(folder.File("events.jsonl"), 21);
        first.Append("line 0");
        first.Append("line 1");
    }
    RotatingLineFile second(folder.File("events.jsonl"), 21);
    second.Append("line 2");
    second.Append("line 3");
    EXPECT_EQ(ReadBytes(second.RotatedPath()), "line 0\nline 1\nline 2\n");
    EXPECT_EQ(ReadBytes(second.path()), "line 3\n");
}

TEST(RotatingLineFileTest, AFileThatCannotBeOpenedRefusesTheLineWithoutThrowing) {
    const test::TempDirectory folder;
    // A plain file takes the folder's name, so no folder can be made there.
    test::WriteBytes(folder.File("blocker"), "a file where the folder should be");
    RotatingLineFile log(folder.File("blocker/events.jsonl"));
    EXPECT_FALSE(log.Append("lost"));
    EXPECT_FALSE(log.Append("lost again"));
}

}  // namespace
}  // namespace engine
