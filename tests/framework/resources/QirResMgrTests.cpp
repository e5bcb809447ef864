/*
 * Checks the manager's loads, single, asynchronous and batched, and the cache it keeps above the
 * engine's own. The manager's cache is keyed by the path exactly as the caller gave it, and
 * cachedCount counts those keys. Several tests delete or unload a file's asset between two loads,
 * so that the second answer shows which layer it came from. Asynchronous results need frames, so
 * those tests call Step before they look at what the callbacks recorded.
 */
#include <gtest/gtest.h>

#include "ResourceMgrFixture.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"
#include "framework/resources/QirResMgr.h"

namespace framework::test {
namespace {

using engine::TextAsset;

class QirResMgrTest : public ResourceMgrFixture {
protected:
    QirResMgr& mgr() { return *QirResMgr::Instance(); }
};

TEST_F(QirResMgrTest, LoadingAPathAgainAnswersTheCachedObject) {
    Write("Config/notes.txt", "hello");
    auto first = mgr().Load<TextAsset>("Config/notes");
    ASSERT_NE(first, nullptr);
    // With the file gone, the second load can succeed only from a cache.
    Remove("Config/notes.txt");
    EXPECT_EQ(mgr().Load<TextAsset>("Config/notes"), first);
    EXPECT_EQ(mgr().cachedCount(), 1u);
}

TEST_F(QirResMgrTest, APathWithAnExtensionLoadsTheBuiltInPathWithoutItAndCachesUnderTheGivenPath) {
    Write("Config/notes.txt", "hello");
    auto withExtension = mgr().Load<TextAsset>("Config/notes.txt");
    ASSERT_NE(withExtension, nullptr);
    EXPECT_EQ(withExtension->text(), "hello");
    Remove("Config/notes.txt");
    EXPECT_EQ(mgr().Load<TextAsset>("Config/notes.txt"), withExtension);
    // This spelling is a new key for the manager, so the request goes down to the engine and
    // brings back the same object. One asset therefore fills two entries.
    EXPECT_EQ(mgr().Load<TextAsset>("Config/notes"), withExtension) << "the engine cache still holds it";
    EXPECT_EQ(mgr().cachedCount(), 2u);
}

TEST_F(QirResMgrTest, OnlyTheTrailingExtensionIsRemoved) {
    // Removing every ".b" would turn "UI/a.b/x.b" into "UI/a/x".
    Write("UI/a.b/x.txt", "right");
    // A decoy where the wrong removal would lead, so that a mistake yields a wrong text and not
    // merely a null.
    Write("UI/a/x.txt", "wrong");
    auto loaded = mgr().Load<TextAsset>("UI/a.b/x.b");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->text(), "right");
}

TEST_F(QirResMgrTest, ACachedAssetOfAnotherTypeAnswersNullAndStaysCached) {
    Write("Config/settings.json", "{}");
    auto json = mgr().Load<engine::JsonAsset>("Config/settings");
    // A type mismatch answers null but does not evict the entry, as the next two loads show.
    EXPECT_EQ(mgr().Load<engine::Texture>("Config/settings"), nullptr);
    EXPECT_EQ(mgr().Load<TextAsset>("Config/settings"), json) << "a JSON text is a text";
    EXPECT_EQ(mgr().Load<engine::JsonAsset>("Config/settings"), json);
}

TEST_F(QirResMgrTest, ADestroyedCachedAssetIsLoadedAgain) {
    Write("Config/notes.txt", "hello");
    auto first = mgr().Load<TextAsset>("Config/notes");
    // The manager still holds a pointer to the asset after this, so a non-null entry alone is not
    // enough to answer from; the entry must also not be destroyed.
    resources().Unload<TextAsset>("Config/notes");
    auto second = mgr().Load<TextAsset>("Config/notes");
    ASSERT_NE(second, nullptr);
    // The old object is still owned by first, so the new one cannot happen to get its address.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(QirResMgrTest, EmptyAndMissingPathsAnswerNullQuietlyAndAreNotCached) {
    EXPECT_EQ(mgr().Load<TextAsset>(""), nullptr);
    EXPECT_EQ(mgr().Load<TextAsset>("Config/none"), nullptr);
    EXPECT_EQ(mgr().cachedCount(), 0u);
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
}

// The second request joins the load in flight, which is why loadingCount stays at 1. When its
// callback runs, the asset is already cached and the load no longer counted, hence "second 1 0
// hello"; a callback may rely on that state.
TEST_F(QirResMgrTest, TwoAsyncRequestsForOnePathShareOneLoadAndTheFirstIsCalledFirst) {
    Write("Config/notes.txt", "hello");
    std::vector<std::string> calls;
    std::vector<float> progress;
    mgr().LoadAsync<TextAsset>(
        "Config/notes", [&](std::shared_ptr<TextAsset> asset) { calls.push_back("first " + asset->text()); },
        [&](float p) { progress.push_back(p); });
    mgr().LoadAsync<TextAsset>("Config/notes", [&](std::shared_ptr<TextAsset> asset) {
        calls.push_back("second " + std::to_string(mgr().cachedCount()) + " " +
                        std::to_string(mgr().loadingCount()) + " " + asset->text());
    });
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mgr().loadingCount(), 1u);
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first hello", "second 1 0 hello"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
}

// No frame is stepped here: everything recorded happened inside the two calls. A cached path
// reports full progress before it hands over the asset, and an empty path gives the callback a
// null.
TEST_F(QirResMgrTest, AnAsyncRequestForACachedOrEmptyPathIsAnsweredAtOnce) {
    Write("Config/notes.txt", "hello");
    auto cached = mgr().Load<TextAsset>("Config/notes");
    std::vector<std::string> calls;
    mgr().LoadAsync<TextAsset>(
        "Config/notes",
        [&](std::shared_ptr<TextAsset> asset) { calls.push_back(asset == cached ? "cached" : "other"); },
        [&](float p) { calls.push_back("progress " + std::to_string(p)); });
    mgr().LoadAsync<TextAsset>(
        "", [&](std::shared_ptr<TextAsset> asset) { calls.push_back(asset ? "asset" : "null"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"progress 1.000000", "cached", "null"}));
}

TEST_F(QirResMgrTest, ClearAbortsLoadsInFlightAndEmptiesTheCache) {
    Write("Config/notes.txt", "hello");
    Write("Config/other.txt", "other");
    (void)mgr().Load<TextAsset>("Config/other");
    bool called = false;
    mgr().LoadAsync<TextAsset>("Config/notes", [&](std::shared_ptr<TextAsset>) { called = true; });
    mgr().Clear();
    // Enough frames for the load to have finished had it not been aborted. The callback is
    // dropped, not called with null.
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(mgr().cachedCount(), 0u);
    EXPECT_EQ(mgr().loadingCount(), 0u);
}

TEST_F(QirResMgrTest, AMultiLoadWithAMissingPathStillFinishes) {
    Write("Config/a.txt", "a");
    Write("Config/b.txt", "b");
    std::map<std::string, std::string> received;
    QirResMgr::MultiLoadInfo loadInfo;
    for (const char* path : {"Config/a", "Config/b", "Config/missing"}) {
        // The path is captured by value because the loop variable ends with each turn, while the
        // callbacks run in later frames.
        loadInfo[path] = [&received, path](const std::shared_ptr<engine::Asset>& asset) {
            auto text = std::dynamic_pointer_cast<TextAsset>(asset);
            // The cast of a null asset is null as well, so the missing path is recorded as "null".
            // Its callback does run, and it counts towards the end of the batch.
            received[path] = text ? text->text() : "null";
        };
    }
    int finished = 0;
    std::vector<float> totals;
    mgr().LoadMultiAsync(
        loadInfo, [&] { ++finished; }, [&](float total) { totals.push_back(total); });
    for (int frame = 0; frame < 4; ++frame) Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(received, (std::map<std::string, std::string>{
                            {"Config/a", "a"}, {"Config/b", "b"}, {"Config/missing", "null"}}));
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), 1.0f);

    // All cached now: the second batch finishes within the call.
    finished = 0;
    // The failed path was not cached and would need frames again, so it is taken out to leave only
    // paths that can be answered at once.
    loadInfo.erase("Config/missing");
    mgr().LoadMultiAsync(loadInfo, [&] { ++finished; });
    EXPECT_EQ(finished, 1);

    // An empty batch does not run its finish callback, so the count stays at 1.
    mgr().LoadMultiAsync({}, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace framework::test
