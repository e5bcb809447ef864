/*
 * Checks which addresses UrlOpener passes on and what it answers, using a handler that records
 * them and replies with systemAccepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace {

using engine::UrlOpener;

// Records what would have reached the system instead of opening a browser.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures the fixture, so TearDown has to remove it before the fixture goes
        // away. The view is copied into a string to outlive the call.
        UrlOpener::SetHandler([this](std::string_view url) {
            opened.emplace_back(url);
            return systemAccepts;
        });
    }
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
    // Each of the 7 addresses must log one error and never reach the handler, even where only a
    // newline or a leading space spoils it.
    for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "example.com",
                            "https://example.com/\nrm", " https://example.com"})
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 7u);
}

TEST_F(UrlOpenerTest, ASystemThatCannotOpenIsReportedAsFailure) {
    // The address itself is fine here, so the handler's refusal becomes the result and is logged
    // as a warning, not an error.
    systemAccepts = false;
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Warning), 1u);
}

}  // namespace
