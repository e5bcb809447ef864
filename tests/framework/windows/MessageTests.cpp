/*
 * Checks the log lines the UI manager writes when a request cannot be met, and its silence when a
 * request is merely ignored. One parameterised test runs a table of cases, each with an action and
 * the complete list of lines it may log. A separate test turns the path attributes off and expects
 * creation to fail without a complaint about the path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "WindowFixture.h"
#include "framework/windows/UIResourceDefine.h"

namespace window_test {
namespace {

using engine::LogSeverity;
using framework::UIManager;

struct ExpectedLine {
    LogSeverity severity;
    std::string text;
};

// One row of the table. An empty list of lines is a real expectation, that the action logs
// nothing, because the test compares the number of entries too.
struct MessageCase {
    // Also becomes the end of the generated test name, so it must be unique in the table and made
    // of letters, digits and underscores.
    const char* name;
    std::function<void(UIManager&)> act;
    std::vector<ExpectedLine> lines;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure output
// instead of the raw bytes of the struct.
void PrintTo(const MessageCase& value, std::ostream* out) {
    *out << value.name;
}

class MessageTest : public WindowFixture, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTest, LogsTheLineAtItsLevel) {
    // Called once before the log is cleared, so lines logged while the UI is first obtained do not
    // count against the case.
    ui();
    m_log.Clear();
    GetParam().act(ui());
    for (const ExpectedLine& line : GetParam().lines)
        EXPECT_TRUE(m_log.Contains(line.severity, line.text)) << line.text;
    // Makes the list complete. NoTemplatePath, for example, must log exactly its two errors; a
    // third line fails here although both expected ones were found.
    EXPECT_EQ(m_log.Entries().size(), GetParam().lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MessageTest,
    ::testing::Values(
        MessageCase{
            "NoTemplatePath",
            [](UIManager& ui) { EXPECT_EQ(ui.ShowWindow<NoPathWindow>(), nullptr); },
            {{LogSeverity::Error, "can't get windowPrefabPath from Attribute! windowId = NoPathWindow"},
             {LogSeverity::Error, "CreateWindow() failed! window = NoPathWindow"}}},
        MessageCase{
            "MissingTemplate",
            [](UIManager& ui) { EXPECT_EQ(ui.ShowWindow<MissingTemplateWindow>(), nullptr); },
            {{LogSeverity::Error,
              "Loaded window prefab is null! window = MissingTemplateWindow, prefabPath = UI/Test/Missing"},
             {LogSeverity::Error, "CreateWindow() failed! window = MissingTemplateWindow"}}},
        MessageCase{
            "PreloadFailureToo",
            [](UIManager& ui) { EXPECT_EQ(ui.PreLoadWindow<NoPathWindow>(), nullptr); },
            {{LogSeverity::Error, "can't get windowPrefabPath from Attribute! windowId = NoPathWindow"},
             {LogSeverity::Error, "CreateWindow() failed! window = NoPathWindow"}}},
        MessageCase{"DestroyAbsent",
                    [](UIManager& ui) { ui.DestroyWindow<PopupA>(); },
                    {{LogSeverity::Log, "the window is not exist, can't destroy it! window = PopupA"}}},
        MessageCase{"ResetAbsent",
                    [](UIManager& ui) { ui.ResetWindow<PopupA>(); },
                    {{LogSeverity::Log, "the window is not exist, can't reset it! window = PopupA"}}},
        MessageCase{"IgnoredRequestsAreSilent",
                    [](UIManager& ui) {
                        // Covers a hide before the window exists, a second show of a shown window
                        // and a hide after everything is hidden.
                        ui.HideWindow<PopupA>(true);
                        ui.ShowWindow<PopupA>();
                        ui.ShowWindow<PopupA>();
                        ui.HideAllWindow();
                        ui.HideWindow<PopupA>(true);
                    },
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowFixture, WithoutPathAttributesNoWindowCanBeCreated) {
    ui();
    framework::UIResourceDefine::usePathAttribute = false;
    // EXPECT and not ASSERT, so a failure does not leave the test before the flag is set back. The
    // flag is static and would otherwise stay off for the tests that follow.
    EXPECT_EQ(ui().ShowWindow<PopupA>(), nullptr);
    framework::UIResourceDefine::usePathAttribute = true;
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "CreateWindow() failed! window = PopupA"));
    EXPECT_FALSE(m_log.Contains("windowPrefabPath")) << "no path was asked for";
}

}  // namespace
}  // namespace window_test
