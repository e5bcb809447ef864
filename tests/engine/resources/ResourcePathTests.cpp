/*
 * Checks which paths a resource load accepts and where the resource root is looked for. The
 * parameterised test builds a small tree with files and symlinks inside and outside the root, then
 * loads one path per case and compares both the text and the error log. The remaining tests cover
 * folder loads, extension handling, the choice of default folder and a root that does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ResourceFixture.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceRoot.h"
#include "engine/resources/TextAsset.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

struct ConfinementCase {
    const char* name;
    // A std::string rather than a char pointer, because one case has a NUL byte in the middle.
    std::string path;
    const char* loadedText;  // null: refused or missing
    const char* logged;      // "" when nothing is logged
};

class ConfinementTest : public ResourceFixture, public ::testing::WithParamInterface<ConfinementCase> {
protected:
    void SetUp() override {
        // Must come first: it creates the Props folder that the links below are placed in. The
        // texts "inside" and "outside" tell which file a load really reached.
        Write("Props/ok.txt", "inside");
        std::ofstream(Base() / "secret.txt") << "outside";
        fs::create_directories(Base() / "elsewhere");
        std::ofstream(Base() / "elsewhere" / "secret.txt") << "outside";
        // The overloads used here throw on failure, so a link that cannot be made fails the test
        // instead of letting a case pass because its file is missing.
        fs::create_symlink(Base() / "secret.txt", RootFolder() / "Props" / "escape.txt");
        fs::create_directory_symlink(Base() / "elsewhere", RootFolder() / "Props" / "door");
        // A link that stays within the root has to load: what counts is where it leads, not that
        // it is a link.
        fs::create_symlink(RootFolder() / "Props" / "ok.txt", RootFolder() / "Props" / "alias.txt");
    }
};

TEST_P(ConfinementTest, LoadsOnlyWhatLiesInsideTheRoot) {
    const ConfinementCase& c = GetParam();
    auto asset = resources().Load<TextAsset>(c.path);
    if (c.loadedText) {
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->text(), c.loadedText);
    } else {
        EXPECT_EQ(asset, nullptr);
    }
    // Looks at the first character, which is the terminator for "". Such a case demands no error
    // at all, so a file that is merely missing must stay quiet while a refused path must say why.
    if (*c.logged) {
        EXPECT_TRUE(m_log.Contains(LogSeverity::Error, c.logged)) << "log lacks: " << c.logged;
    } else {
        EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
    }
}

// The NUL case needs its explicit length: 8 characters of "Props/ok", the NUL and 4 of ".png" make
// 13. Without it the string would end at the NUL and become the valid "Props/ok". In
// ClimbsOutHalfway the first '..' only returns to the root and the second leaves it. The closing
// lambda turns the case names into test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConfinementTest,
    ::testing::Values(
        ConfinementCase{"Plain", "Props/ok", "inside", ""},
        ConfinementCase{"SymlinkInsideTheRoot", "Props/alias", "inside", ""},
        ConfinementCase{"Missing", "Props/none", nullptr, ""},
        ConfinementCase{"ClimbsOut", "../secret", nullptr,
                        "Resources: refused path '../secret': it climbs out with '..'"},
        ConfinementCase{"ClimbsOutHalfway", "Props/../../secret", nullptr, "it climbs out with '..'"},
        ConfinementCase{"Absolute", (fs::temp_directory_path() / "x").string(), nullptr, "it is absolute"},
        ConfinementCase{"Backslash", "Props\\ok", nullptr,
                        "refused path 'Props\\ok': it contains a backslash"},
        ConfinementCase{"NulByte", std::string("Props/ok\0.png", 13), nullptr,
                        "refused path 'Props/ok\\x00.png': it contains a NUL byte"},
        ConfinementCase{"EmptyPart", "Props//ok", nullptr, "it has an empty part"},
        ConfinementCase{"TrailingSlash", "Props/ok/", nullptr, "it has an empty part"},
        ConfinementCase{"DotPart", "Props/./ok", nullptr, "it has a '.' part"},
        ConfinementCase{"Empty", "", nullptr, "it is empty"},
        ConfinementCase{"SymlinkedFileOut", "Props/escape", nullptr,
                        "refused path 'Props/escape': it leads out of the resource root"},
        ConfinementCase{"SymlinkedFolderOut", "Props/door/secret", nullptr,
                        "it leads out of the resource root"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceFixture, LoadAllSkipsAFileThatLeadsOutOfTheRoot) {
    Write("Texts/a.txt", "a");
    std::ofstream(Base() / "secret.txt") << "outside";
    fs::create_symlink(Base() / "secret.txt", RootFolder() / "Texts" / "b.txt");
    const auto texts = resources().LoadAll<TextAsset>("Texts");
    // One bad entry does not spoil the folder: the link b.txt is left out with a log line and
    // a.txt still loads.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), "a");
    EXPECT_TRUE(m_log.Contains("it leads out of the resource root"));
}

TEST(ResourcePathTest, StripsOnlyTheTrailingExtension) {
    struct Case {
        const char* path;
        const char* extension;
        const char* without;
    };
    // Only a dot in the last part counts, and only the last one there: "x.json.bak" loses ".bak"
    // alone, and the dot in the folder "v1.2" gives "Panel" no extension.
    const Case cases[] = {
        {"Props/x.json.bak", ".bak", "Props/x.json"},
        {"UI/a.b/x.b", ".b", "UI/a.b/x"},
        {"UI/v1.2/Panel", "", "UI/v1.2/Panel"},
        {"Props/1铁门1", "", "Props/1铁门1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcePath::Extension(c.path), c.extension) << c.path;
        EXPECT_EQ(ResourcePath::WithoutExtension(c.path), c.without) << c.path;
    }
}

TEST(ResourceRootTest, DefaultsToTheResourcesBesideTheExecutablesFolder) {
    // On Linux this link names the running binary, so the expectation follows the test wherever it
    // was built.
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(ResourceRoot::DefaultFolder(),
              (executable.parent_path() / ".." / "assets" / "Resources").lexically_normal());
}

TEST_F(ResourceFixture, AnInstalledTreeFindsItsResourcesUnderShareAndABuildTreeWins) {
    const fs::path bin = Base() / "prefix" / "bin";
    const fs::path installed = Base() / "prefix" / "share" / "hushvale" / "Resources";
    fs::create_directories(bin);
    // The three checks build on each other: first neither folder exists, then only the installed
    // one, then both. Creating them in another order would hide which one wins.
    EXPECT_EQ(ResourceRoot::DefaultFolderFor(bin), (bin / ".." / "assets" / "Resources").lexically_normal())
        << "neither there: the build tree's place, which the missing-folder error names";
    fs::create_directories(installed);
    EXPECT_EQ(ResourceRoot::DefaultFolderFor(bin), installed);
    fs::create_directories(Base() / "prefix" / "assets" / "Resources");
    // The bin folder's parent is the prefix, so "bin/../assets" and "prefix/assets" are the same
    // place once normalised.
    EXPECT_EQ(ResourceRoot::DefaultFolderFor(bin), (Base() / "prefix" / "assets" / "Resources").lexically_normal());
}

TEST(ResourceRootTest, AMissingFolderIsReportedAndFindsNothing) {
    // Set up before the root, so a report made during its construction is captured too.
    CapturingLogSink log;
    const ResourceRoot root(ResourceRootDef{(fs::temp_directory_path() / "hv-no-such-root").string()});
    EXPECT_FALSE(root.exists());
    const std::string_view extensions[] = {".txt"};
    EXPECT_FALSE(root.Find("a", extensions));
    EXPECT_TRUE(log.Contains("Resources: no resource folder at"));
}

}  // namespace
}  // namespace engine::test
