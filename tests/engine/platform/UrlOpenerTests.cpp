/*
 * Tests which addresses reach the system and what a refusal leaves in the log. The first fixture
 * installs a handler in the system's place: it records each address Open lets through, and its
 * answer decides Open's result. The second fixture installs no handler and steers the search for
 * xdg-open through PATH instead. Both the handler and PATH are shared by the whole process, so
 * each fixture cleans up in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "support/TempDirectory.h"

namespace {

using engine::UrlOpener;

// Records what would have reached the system instead of opening a browser.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::SetHandler([this](std::string_view url) {
            // Copied into a string, since the viewed characters need not outlive this call.
            opened.emplace_back(url);
            return systemAccepts;
        });
    }
    // The handler captures this fixture, so it has to go before the fixture does; SystemOpenerTest
    // also relies on none being set.
    void TearDown() override { UrlOpener::SetHandler({}); }

    engine::CapturingLogSink m_log;
    std::vector<std::string> opened;
    bool systemAccepts = true;
};

TEST_F(UrlOpenerTest, WebPagesAndMailGoToTheSystem) {
    for (const char* url : {"https://example.com/terms", "HTTP://example.com", "mailto:help@example.com"})
        EXPECT_TRUE(UrlOpener::Open(url)) << url;
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(UrlOpenerTest, OtherAddressesAreRefusedWithALine) {
    for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "example.com",
                            "https://example.com/\nrm", " https://example.com"})
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    EXPECT_TRUE(opened.empty());
    // One error for each of the seven addresses, so no refusal is silent.
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 7u);
}

TEST_F(UrlOpenerTest, ASystemThatCannotOpenIsReportedAsFailure) {
    systemAccepts = false;
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Warning), 1u);
}

// Only files that exist go out, as addresses the opener writes itself.
TEST_F(UrlOpenerTest, AShippedFileOpensAsAFileAddressAndNothingElseDoes) {
    const engine::test::TempDirectory folder;
    // The space and the plus are there to be escaped, as %20 and %2B.
    const std::filesystem::path file = folder.File("Privacy Policy+1.txt");
    engine::test::WriteBytes(file, "text");
    EXPECT_TRUE(UrlOpener::OpenFile(file));
    ASSERT_EQ(opened.size(), 1u);
    // Where the temp folder is reached through a symbolic link, the address is expected to name
    // the real path, hence canonical.
    EXPECT_EQ(opened[0], UrlOpener::FileUrl(std::filesystem::canonical(file)));
    EXPECT_TRUE(opened[0].ends_with("/Privacy%20Policy%2B1.txt")) << opened[0];
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];

    EXPECT_FALSE(UrlOpener::OpenFile(folder.File("missing.txt")));
    EXPECT_FALSE(UrlOpener::OpenFile(folder.Path())) << "a folder is no file";
    EXPECT_EQ(opened.size(), 1u);
    // The missing file and the folder log one error each; the file that opened logged none.
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 2u);
}

}  // namespace

// The system opener looks for xdg-open on the PATH before it hands anything on: SDL would
// report success for an opener that does not exist, and the game's tip would never show.
class SystemOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        // Copied at once, because a later setenv may invalidate the pointer getenv returned.
        m_savedPath = path ? path : "";
    }
    void TearDown() override { setenv("PATH", m_savedPath.c_str(), 1); }
    void UsePath(const std::string& path) { setenv("PATH", path.c_str(), 1); }

    engine::test::TempDirectory m_folder;
    engine::CapturingLogSink m_log;

private:
    std::string m_savedPath;
};

TEST_F(SystemOpenerTest, WithoutAnOpenerOnThePathNothingIsHandedOnAndOpeningFails) {
    // An empty folder and, after the colon, an empty entry: neither may count as holding an
    // opener.
    UsePath(m_folder.Path().string() + ":");
    EXPECT_FALSE(UrlOpener::HasSystemOpener());
    EXPECT_FALSE(UrlOpener::Open("https://hushvale.games/"));
}

TEST_F(SystemOpenerTest, AnExecutableOpenerOnThePathIsFound) {
    const std::filesystem::path opener = m_folder.File("xdg-open");
    engine::test::WriteBytes(opener, "#!/bin/sh\nexit 0\n");
    // The first entry does not exist, so the search has to go on to the second.
    UsePath("/nonexistent:" + m_folder.Path().string());
    EXPECT_FALSE(UrlOpener::HasSystemOpener()) << "a file that may not be run is no opener";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    // The same path now gives the other answer, so the result of the first search must not be
    // remembered.
    EXPECT_TRUE(UrlOpener::HasSystemOpener());
}
