/*
 * Checks how resource paths are assigned to packages, how package dependencies are walked and how
 * packages are loaded from the streaming folder. The fixture tests write their map, manifest and
 * package files into the temp tree before they first call the manager, because the path map is
 * read when the manager initialises. Several tests also compare the captured log literally, so a
 * reworded message breaks them. The last two feed in entries that point outside the package folder
 * and expect a refusal that still lets the callback run.
 */
#include <gtest/gtest.h>

#include "ResourceMgrFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/resources/TextAsset.h"
#include "framework/resources/QirABMgr.h"
#include "framework/resources/QirAssetPackage.h"
#include "framework/resources/QirAssetTools.h"
#include "framework/resources/QirResMgr.h"

namespace framework::test {
namespace {

using engine::LogSeverity;

TEST(QirAssetToolsTest, ParsesThePathMapLineByLine) {
    // The sink has to exist before the parse, since the warning is logged during it.
    engine::CapturingLogSink log;
    const auto configs = QirAssetTools::ParseConfig(
        "  Props/1铁门1.json | props  \r\n"
        "\n"
        "||UI/Prefabs/Panel_Main.json||ui|extra\n"
        "Config/orphan.json\n"
        "   \n"
        "Props/2铁门2.json|props");
    ASSERT_EQ(configs.size(), 3u);
    EXPECT_EQ(configs[0].pathInResources, "Props/1铁门1.json");
    EXPECT_EQ(configs[0].bundleName, "props");
    EXPECT_EQ(configs[1].pathInResources, "UI/Prefabs/Panel_Main.json");
    EXPECT_EQ(configs[1].bundleName, "ui");
    EXPECT_EQ(configs[2].pathInResources, "Props/2铁门2.json");
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Config/build_info_temp: line 4 names no package"));
}

class QirABMgrTest : public ResourceMgrFixture {
protected:
    QirABMgr& mgr() { return *QirABMgr::Instance(); }

    // Packages: props needs common and base (as the manifest lists them, in full);
    // common needs base; base needs common (a cycle the walk must survive).
    void WritePackages() {
        // The manifest is itself an asset of a package, which has the same name as the folder
        // holding all packages.
        WriteStreaming("AssetBundles/AssetBundles/package.json",
                       R"({"formatVersion": 1, "assets": ["AssetBundleManifest.json"]})");
        // The name props comes twice with different dependencies, to show that the first entry
        // answers lookups while the list of names keeps both.
        WriteStreaming("AssetBundles/AssetBundles/AssetBundleManifest.json",
                       R"({"formatVersion": 1, "packages": [
            {"name": "props", "dependencies": ["common", "base"]},
            {"name": "common", "dependencies": ["base"]},
            {"name": "base", "dependencies": ["common"]},
            {"name": "props", "dependencies": []}]})");
        // This file lists only common, whereas the manifest lists common and base, so a test can
        // tell which of the two an answer came from.
        WriteStreaming("AssetBundles/props/package.json",
                       R"({"formatVersion": 1, "assets": ["1铁门1.txt"], "dependencies": ["common"]})");
        WriteStreaming("AssetBundles/props/1铁门1.txt", "from the package");
        WriteStreaming("AssetBundles/common/package.json", R"({"formatVersion": 1, "assets": []})");
        // Having no assets key at all must not stop a package from loading.
        WriteStreaming("AssetBundles/base/package.json", R"({"formatVersion": 1})");
    }

    // Keeps everything but warnings, in logging order. Errors are kept too, so an unexpected one
    // breaks the exact comparisons below.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : m_log.Entries()) {
            if (entry.severity != LogSeverity::Warning) lines.push_back(entry.line);
        }
        return lines;
    }
};

// The dot in the folder v1.2 must not be taken for the start of an extension: "UI/v1.2/Panel" has
// none and still has to match the line for Panel.json.
TEST_F(QirABMgrTest, ReadsThePathMapOnInitAndLooksPathsUp) {
    Write(
        "Config/build_info_temp.txt",
        "Props/1铁门1.json|props\nProps/1铁门1.txt|other\nUI/v1.2/Panel.json|ui\nUI/v1.2/Panel.json|late\n");
    std::string bundle;
    EXPECT_TRUE(mgr().TryGetAssetBundleName("Props/1铁门1", bundle));
    EXPECT_EQ(bundle, "props") << "without an extension the first line of that name wins";
    EXPECT_TRUE(mgr().TryGetAssetBundleName("Props/1铁门1.txt", bundle));
    EXPECT_EQ(bundle, "other");
    EXPECT_TRUE(mgr().TryGetAssetBundleName("UI/v1.2/Panel", bundle));
    EXPECT_EQ(bundle, "ui");
    EXPECT_TRUE(mgr().TryGetAssetBundleName("UI/v1.2/Panel.json", bundle));
    EXPECT_EQ(bundle, "ui");
    EXPECT_TRUE(
        m_log.Contains(LogSeverity::Warning, "'UI/v1.2/Panel.json' is listed twice; the first line holds"));
    EXPECT_FALSE(mgr().TryGetAssetBundleName("Props/2铁门2", bundle));
    EXPECT_FALSE(mgr().TryGetAssetBundleName("", bundle));
}

TEST_F(QirABMgrTest, WithoutAPathMapNothingIsMapped) {
    std::string bundle;
    EXPECT_FALSE(mgr().TryGetAssetBundleName("Props/1铁门1", bundle));
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

// The walk from props adds common and base, then finds that what those two need is already listed,
// and so ends despite the cycle. A name the manifest lacks answers just itself.
TEST_F(QirABMgrTest, DependenciesComeNameFirstThenLevelByLevelWithoutRepeats) {
    WritePackages();
    bool initialised = false;
    // No frame is stepped before the check, so the callback has to run within this call.
    mgr().InitDependencies([&] { initialised = true; });
    ASSERT_TRUE(initialised);
    EXPECT_EQ(mgr().GetAllBundleNames(), (std::vector<std::string>{"props", "common", "base", "props"}));
    EXPECT_EQ(mgr().GetDependencies("props"), (std::vector<std::string>{"common", "base"}))
        << "the first entry of a name wins";
    EXPECT_EQ(mgr().GetAllDependenciesDeep("props"), (std::vector<std::string>{"props", "common", "base"}));
    EXPECT_EQ(mgr().GetAllDependenciesDeep("base"), (std::vector<std::string>{"base", "common"}));
    EXPECT_EQ(mgr().GetAllDependenciesDeep("unknown"), (std::vector<std::string>{"unknown"}));
}

// The load is a routine that advances with the engine's frames, so a component in the scene is
// needed to start it.
class BundleLoader final : public engine::Component {
public:
    void Run() { StartRoutine(QirABMgr::Instance()->LoadAllAssetBundles()); }
};

TEST_F(QirABMgrTest, LoadsAllPackagesAndTheMappedPathsComeFromThem) {
    WritePackages();
    Write("Config/build_info_temp.txt", "Props/1铁门1.txt|props\n");
    // The same path also exists as a built-in resource with another text, so the text shows which
    // source won.
    Write("Props/1铁门1.txt", "built in");
    engine().scene().CreateGameObject("loader").AddComponent<BundleLoader>()->Run();
    Step();
    // The counts differ because the manifest has four entries but only three distinct packages;
    // the second props adds nothing.
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{"初始化 AssetBundle 的依赖", "开始加载 AssetBundle, count = 4",
                                        "AssetBundle 加载完毕, count = 3"}));
    ASSERT_NE(mgr().GetAssetBundle("props"), nullptr);
    // These come from the package's own file; the manifest would have given common and base.
    EXPECT_EQ(mgr().GetAssetBundle("props")->dependencies(), (std::vector<std::string>{"common"}));
    EXPECT_NE(mgr().GetAssetBundle("base"), nullptr);

    auto fromPackage = QirResMgr::Instance()->Load<engine::TextAsset>("Props/1铁门1.txt");
    ASSERT_NE(fromPackage, nullptr);
    EXPECT_EQ(fromPackage->text(), "from the package");
    EXPECT_EQ(QirResMgr::Instance()->Load<engine::TextAsset>("Props/1铁门1")->text(), "from the package");
}

TEST_F(QirABMgrTest, WithoutAManifestTheLoadEndsAtOnceAndSaysSo) {
    engine().scene().CreateGameObject("loader").AddComponent<BundleLoader>()->Run();
    Step();
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{"初始化 AssetBundle 的依赖", "AssetBundleManifest 获取失败",
                                        "AssetBundle 加载完毕, count = 0"}));
    EXPECT_TRUE(mgr().GetAllBundleNames().empty());
}

// One bad dependency rejects the whole manifest: even the well-formed name props is not listed.
// The callback runs all the same, so a caller waiting for it is not left hanging.
TEST_F(QirABMgrTest, AManifestNamingAFolderOutsideThePackagesIsRefused) {
    WriteStreaming("AssetBundles/AssetBundles/package.json",
                   R"({"formatVersion": 1, "assets": ["AssetBundleManifest.json"]})");
    WriteStreaming(
        "AssetBundles/AssetBundles/AssetBundleManifest.json",
        R"({"formatVersion": 1, "packages": [{"name": "props", "dependencies": ["../../Resources"]}]})");
    bool initialised = false;
    mgr().InitDependencies([&] { initialised = true; });
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(mgr().GetAllBundleNames().empty());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "AssetBundleManifest.json: not a package manifest"));
}

TEST_F(QirABMgrTest, APackageListingAFileOutsideItsFolderIsNotLoaded) {
    WriteStreaming("AssetBundles/evil/package.json",
                   R"({"formatVersion": 1, "assets": ["../props/1铁门1.txt"]})");
    WriteStreaming("AssetBundles/good/package.json", R"({"formatVersion": 1, "assets": ["a.txt"]})");
    WriteStreaming("AssetBundles/good/a.txt", "a");
    // This package really exists, one level above the package folder, so the null answer for
    // "../outside" comes from the check of the name and not from a missing file.
    WriteStreaming("outside/package.json", R"({"formatVersion": 1})");
    bool finished = false;
    mgr().LoadAssetBundles({"evil", "good", "missing", "../outside"}, false, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(mgr().GetAssetBundle("evil"), nullptr);
    EXPECT_EQ(mgr().GetAssetBundle("../outside"), nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "QirABMgr: '../outside' is not a package name"));
    EXPECT_EQ(mgr().GetAssetBundle("missing"), nullptr);
    ASSERT_NE(mgr().GetAssetBundle("good"), nullptr);
    // An asset is found by its listed name with or without the extension.
    EXPECT_EQ(mgr().GetAssetBundle("good")->LoadAsset<engine::TextAsset>(resources(), "a")->text(), "a");
    EXPECT_EQ(mgr().GetAssetBundle("good")->LoadAsset<engine::TextAsset>(resources(), "a.txt")->text(), "a");
}

}  // namespace
}  // namespace framework::test
