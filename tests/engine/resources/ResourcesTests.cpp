/*
 * Exercises Resources against files written into a throw-away root: typed loads, caching and
 * unloading, folder loads, atlas pages, decoding ahead, the template memo and asynchronous
 * requests. A test usually writes its files, loads them by path without extension, and then
 * compares the assets, the cache count and the captured log. Prefetched assets and remembered
 * templates are kept outside any one Resources, so the tests that use them drop or reset them.
 * Asynchronous requests finish when the engine steps, or empty when it is torn down.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <png.h>

#include "ResourceFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/AssetPrefetch.h"
#include "engine/resources/AtlasPages.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateMemo.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

namespace engine::test {
namespace {

using ResourcesTest = ResourceFixture;

TEST_F(ResourcesTest, LoadsEachAssetTypeByPathWithoutExtension) {
    Write("Config/notes.txt", "hello");
    // The explicit length keeps the NUL; without it the string would end after the first T and
    // hold 1 byte instead of 3.
    Write("Config/table.bytes", std::string("T\0T", 3));
    Write("Config/settings.json", R"({"volume": 0.5})");
    Write("UI/bg.png", TinyPng());
    Write("Sounds/hit.wav", TinyWav(441));

    EXPECT_EQ(resources().Load<TextAsset>("Config/notes")->text(), "hello");
    EXPECT_EQ(resources().Load<TextAsset>("Config/table")->bytes().size(), 3u);
    // 0.5 has an exact binary form, so comparing the floats for equality is sound.
    EXPECT_EQ(resources().Load<JsonAsset>("Config/settings")->document()["volume"].get<float>(), 0.5f);

    auto texture = resources().Load<Texture>("UI/bg");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    // Four bytes per pixel in the order red, green, blue, alpha. The blue stays 255 beside its
    // alpha of 128, so colours are not multiplied by alpha on loading.
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 0, 255, 128};
    EXPECT_EQ(texture->pixels().rgba, expected);

    auto clip = resources().Load<AudioClip>("Sounds/hit");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "hit");
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->format().sample, AudioClip::SampleFormat::S16);
    EXPECT_EQ(clip->frameCount(), 441u);
    // 441 frames / 22050 per second = 0.02 seconds.
    EXPECT_FLOAT_EQ(clip->lengthSeconds(), 0.02f);
    EXPECT_FALSE(clip->streamedFrom()) << "a short clip is kept decoded";
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

// Music is megabytes: only where its samples lie is kept, and those bytes are the samples.
TEST_F(ResourcesTest, ALongClipKeepsOnlyWhereItsSamplesLieInItsFile) {
    constexpr int kFrames = 600000;  // 1.2 MB of 16-bit mono
    const std::string wav = TinyWav(kFrames);
    Write("Sounds/music.wav", wav);

    auto clip = resources().Load<AudioClip>("Sounds/music");
    ASSERT_NE(clip, nullptr);
    // Asserted, not just expected, since the value is dereferenced below.
    ASSERT_TRUE(clip->streamedFrom());
    // The decoded samples must be absent: frame count and length have to work without them.
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_EQ(clip->frameCount(), static_cast<size_t>(kFrames));
    EXPECT_FLOAT_EQ(clip->lengthSeconds(), kFrames / 22050.0f);
    const AudioClip::StreamedFrom& from = *clip->streamedFrom();
    // One 16-bit mono frame takes 2 bytes, so 600000 frames are 1200000 bytes.
    EXPECT_EQ(from.dataBytes, static_cast<size_t>(kFrames) * 2);
    EXPECT_EQ(from.dataOffset + from.dataBytes, wav.size()) << "the samples run to the end of this file";
    // A WAV chunk starts with a 4-byte name and a 4-byte size, so the name "data" begins 8 bytes
    // before the first sample. This proves the offset points just past the chunk header.
    EXPECT_EQ(wav.substr(from.dataOffset - 8, 4), "data");
    EXPECT_TRUE(std::filesystem::exists(from.file));
}

TEST_F(ResourcesTest, AMissingFileIsNullQuietlyAndABrokenOneIsNullWithALogLine) {
    Write("UI/broken.png", "not a png");
    Write("Sounds/broken.wav", "RIFF....WAVE");
    Write("Config/broken.json", "{\"a\": \n  [1, 2,]}");

    EXPECT_EQ(resources().Load<Texture>("UI/none"), nullptr);
    // Checked before the broken files are loaded, as they add errors of their own.
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);

    EXPECT_EQ(resources().Load<Texture>("UI/broken"), nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "UI/broken: not a picture that can be read"));
    EXPECT_EQ(resources().Load<AudioClip>("Sounds/broken"), nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "Sounds/broken: not a WAV file that can be read"));
    EXPECT_EQ(resources().Load<JsonAsset>("Config/broken"), nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "Config/broken: malformed JSON at line 2, column 9"));
    // Failed loads leave nothing in the cache, not even a null entry.
    EXPECT_EQ(resources().cachedCount(), 0u);
}

// A forged or absurd picture is refused from its header, before its pixels are asked for.
TEST_F(ResourcesTest, APictureWiderThanAnyTextureIsRefused) {
    // Only the width is excessive; at one pixel high the picture is just 65540 bytes of raw RGBA,
    // so total size cannot be what gets it refused.
    constexpr png_uint_32 kWidth = 16385;
    const std::vector<uint8_t> row(kWidth * PixelImage::kBytesPerPixel, 255);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = kWidth;
    png.height = 1;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // libpng's simplified API is used in two passes: this macro only works out the size, and the
    // next call writes into a buffer of that size. A row stride of 0 means the rows are tightly
    // packed.
    ASSERT_TRUE(png_image_write_get_memory_size(png, size, 0, row.data(), 0, nullptr));
    std::string bytes(size, '\0');
    ASSERT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, row.data(), 0, nullptr));
    // The write call stores the number of bytes it really used in size.
    bytes.resize(size);
    std::string problem;
    // Decodes straight from memory, so the reason comes back through the pointer instead of the
    // log.
    EXPECT_FALSE(Texture::DecodePixels(bytes, &problem).has_value());
    EXPECT_EQ(problem, "larger than any texture");
}

TEST_F(ResourcesTest, CachesByTypeAndPathUntilUnloaded) {
    Write("Config/settings.json", R"({"volume": 1})");
    auto first = resources().Load<JsonAsset>("Config/settings");
    EXPECT_EQ(resources().Load<JsonAsset>("Config/settings"), first);
    auto asText = resources().Load<TextAsset>("Config/settings");
    // A JsonAsset is itself a TextAsset, as the cast shows, yet the text load does not reuse it:
    // the requested type is part of the cache key.
    EXPECT_NE(asText, std::static_pointer_cast<TextAsset>(first));
    // Asking for any Asset settles on the type the file calls for, here JsonAsset, and so finds
    // the entry cached under that type.
    EXPECT_EQ(resources().Load<Asset>("Config/settings"), first);

    EXPECT_TRUE(resources().Unload<JsonAsset>("Config/settings"));
    // Unloading marks the asset destroyed while the pointer held here remains usable for asking.
    // The text asset from the same file is a separate entry and is untouched.
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(asText->IsDestroyed());
    auto reloaded = resources().Load<JsonAsset>("Config/settings");
    // A reliable comparison, because first is still held and its address cannot be given to the
    // new object.
    EXPECT_NE(reloaded, first);
    EXPECT_FALSE(reloaded->IsDestroyed());

    resources().UnloadAll();
    EXPECT_TRUE(reloaded->IsDestroyed());
    EXPECT_TRUE(asText->IsDestroyed());
    EXPECT_EQ(resources().cachedCount(), 0u);
}

// Atlas pages go to the renderer, which keeps the pixels: a cached copy would hold them twice.
TEST_F(ResourcesTest, AtlasPagesAreReadFromBesideTheIndexAndNotCached) {
    Write("Atlas/Props.json", "{}");
    Write("Atlas/Props_0.png", TinyPng());
    const NullRenderer drawing({.keepPixels = true});
    const AtlasPageLoader pages = AtlasPagesBeside(resources(), "Atlas/Props", drawing);

    const std::optional<PixelImage> page = pages("Props_0.png");
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->IsValid());
    EXPECT_EQ(page->width, 2);
    EXPECT_EQ(resources().cachedCount(), 0u);
    // Both temporaries live until the end of the statement, so different pointers really mean two
    // separate loads.
    EXPECT_NE(resources().LoadUncached<Texture>("Atlas/Props_0"), resources().LoadUncached<Texture>("Atlas/Props_0"));

    EXPECT_FALSE(pages("Props_1.png").has_value());
    // Pages are sought in the folder of the index. For an index at "Props" that is the root
    // itself, where no Props_0.png lies.
    EXPECT_FALSE(AtlasPagesBeside(resources(), "Props", drawing)("Props_0.png").has_value());
}

TEST_F(ResourcesTest, ARendererThatNeedsNoPixelsGetsThePageSizesFromTheirHeaders) {
    Write("Atlas/Props_0.png", TinyPng());
    // 20 bytes cover the 8-byte PNG signature, the header chunk's length and name (4 + 4) and the
    // 4-byte width, but stop before the height. A size read from the header must notice that it
    // ends early.
    Write("Atlas/Props_1.png", TinyPng().substr(0, 20));
    Write("Atlas/Props_2.png", "GIF89a, not a png at all");
    // Default options: this renderer keeps no pixels, which is what selects the header-only path.
    const NullRenderer sizesOnly;
    const AtlasPageLoader pages = AtlasPagesBeside(resources(), "Atlas/Props", sizesOnly);

    const std::optional<PixelImage> page = pages("Props_0.png");
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->IsSizeOnly());
    EXPECT_EQ(page->width, 2);
    EXPECT_EQ(page->height, 1);
    EXPECT_FALSE(pages("Props_1.png").has_value());
    EXPECT_FALSE(pages("Props_2.png").has_value());
}

TEST_F(ResourcesTest, AnAtlasIndexListsItsPageFilesAndABrokenOneNone) {
    Write("Atlas/Props.json", R"({"pages": ["Props_0.png", "Props_1.png", "Props_9.png"]})");
    Write("Atlas/Props_0.png", TinyPng());
    Write("Atlas/Props_1.png", TinyPng());
    // Broken twice over: the closing brace is missing, and "pages" is a string where a list
    // belongs.
    Write("Atlas/Broken.json", R"({"pages": "Props_0.png")");
    const std::vector<std::filesystem::path> files = AtlasPageFiles(resources().root(), "Atlas/Props");
    ASSERT_EQ(files.size(), 2u);  // the missing page is for the atlas's own load to report
    EXPECT_EQ(files[0].filename(), "Props_0.png");
    EXPECT_EQ(files[1].filename(), "Props_1.png");
    EXPECT_TRUE(AtlasPageFiles(resources().root(), "Atlas/Broken").empty());
    EXPECT_TRUE(AtlasPageFiles(resources().root(), "Atlas/Missing").empty());
}

// A page decoded ahead is the page the loader would have decoded, handed out once; a page
// that cannot be decoded ahead is loaded the usual way, which reports it.
TEST_F(ResourcesTest, PrefetchedPagesAreTakenOnceAndBrokenOnesLoadTheUsualWay) {
    Write("Atlas/Ahead.json", R"({"pages": ["Ahead_0.png", "Ahead_1.png"]})");
    Write("Atlas/Ahead_0.png", TinyPng());
    Write("Atlas/Ahead_1.png", TinyPng().substr(0, 20));
    const std::vector<std::filesystem::path> files = AtlasPageFiles(resources().root(), "Atlas/Ahead");
    ASSERT_EQ(files.size(), 2u);
    std::vector<AssetPrefetch::Wanted> wanted;
    // The two helpers name the same pages differently: AtlasPagePaths gives resource paths, which
    // Start wants, and AtlasPageFiles gives files on disk, which Take is asked with.
    for (const std::string& path : AtlasPagePaths(resources().root(), "Atlas/Ahead")) wanted.push_back({&Texture::Kind(), path});
    m_log.Clear();
    AssetPrefetch::Start(resources().root(), wanted, resources().registry());
    const NullRenderer drawing({.keepPixels = true});
    const AtlasPageLoader pages = AtlasPagesBeside(resources(), "Atlas/Ahead", drawing);

    // The outer optional tells whether anything was decoded ahead for this file, the inner pointer
    // is the asset; both are checked before use. Taking it first leaves nothing prefetched for the
    // ordinary load below, so that load has to decode the file itself and the comparison means
    // something.
    std::optional<std::unique_ptr<Asset>> ahead = AssetPrefetch::Take(Texture::Kind(), files[0], resources().registry());
    ASSERT_TRUE(ahead.has_value() && *ahead);
    const std::optional<PixelImage> usual = resources().LoadUncached<Texture>("Atlas/Ahead_0")->TakePixels();
    EXPECT_EQ(static_cast<Texture&>(**ahead).pixels().rgba, usual->rgba);
    // The first Take removed the page, so a second finds nothing.
    EXPECT_FALSE(AssetPrefetch::Take(Texture::Kind(), files[0], resources().registry()).has_value());

    EXPECT_FALSE(pages("Ahead_1.png").has_value());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "Ahead_1"));

    // Start can be called again with the same list after its results were taken; DropAll then
    // discards them all.
    AssetPrefetch::Start(resources().root(), wanted, resources().registry());
    AssetPrefetch::DropAll();
    EXPECT_FALSE(AssetPrefetch::Take(Texture::Kind(), files[0], resources().registry()).has_value());
}

// Assets decoded ahead are what the loads hand out, once, and only to a Resources reading the
// registry they were decoded against; a clip that does not decode is reported once, by its decoder.
TEST_F(ResourcesTest, PrefetchedAssetsAreHandedToTheLoadsOnce) {
    Write("Props/door.json", R"({"formatVersion": 1, "root": {"name": "Door"}})");
    Write("Sounds/hit.wav", TinyWav(441));
    Write("Sounds/bad.wav", "not a wav");
    std::vector<AssetPrefetch::Wanted> wanted = AssetPrefetch::InFolder(resources().root(), AudioClip::Kind(), "Sounds");
    // The folder listing goes by file, not by whether it decodes, so bad.wav counts too.
    ASSERT_EQ(wanted.size(), 2u);
    wanted.push_back({&Template::Kind(), "Props/door"});
    wanted.push_back({&Template::Kind(), "Props/missing"});
    AssetPrefetch::Start(resources().root(), wanted, resources().registry());
    const std::filesystem::path door = RootFolder() / "Props" / "door.json";
    const ComponentRegistry other;
    // The same file, but another registry: a template decoded against one must not be handed to a
    // reader of another.
    EXPECT_FALSE(AssetPrefetch::Take(Template::Kind(), door, other).has_value());

    ASSERT_NE(resources().Load<Template>("Props/door"), nullptr);
    // Had the load read the file by itself, the prefetched template would still be here to take.
    EXPECT_FALSE(AssetPrefetch::Take(Template::Kind(), door, resources().registry()).has_value())
        << "the load took it";
    EXPECT_EQ(resources().Load<AudioClip>("Sounds/hit")->frameCount(), 441u);
    EXPECT_EQ(resources().Load<AudioClip>("Sounds/bad"), nullptr);
    EXPECT_EQ(resources().Load<Template>("Props/missing"), nullptr);
    // Four assets were wanted. The broken clip was reported while being decoded ahead and its load
    // adds no second line; the missing template stays quiet, like any missing file.
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 1u) << "the broken clip, once";

    AssetPrefetch::Start(resources().root(), wanted, resources().registry());
    AssetPrefetch::DropAll();
    EXPECT_FALSE(AssetPrefetch::Take(Template::Kind(), door, resources().registry()).has_value());
}

// With the memo on (the simulator boots an engine per match), a template is parsed once per
// process; every engine gets a copy of its own, so unloading in one leaves the others whole.
TEST_F(ResourcesTest, ARememberedTemplateIsCopiedForTheNextEngineNotShared) {
    // The memo is process-wide, so a guard switches it off again even when an ASSERT leaves the
    // test early; otherwise later tests would get remembered templates.
    struct MemoOn {
        MemoOn() { TemplateMemo::SwitchOn(); }
        ~MemoOn() { TemplateMemo::Reset(); }
    } memo;
    Write("Props/door.json", R"({"formatVersion": 1, "root": {"name": "Door", "children": [{"name": "Hinge"}]}})");
    const auto first = resources().Load<Template>("Props/door");
    ASSERT_NE(first, nullptr);
    // Changes the file after the first parse, so the name read later reveals whether it came from
    // the memo or from disk.
    Write("Props/door.json", R"({"formatVersion": 1, "root": {"name": "Edited"}})");

    // A second engine with its own Resources, and so its own cache, reading the same folder and
    // registry. As a local it is torn down before the fixture's registry it points to.
    Engine another;
    ResourcesDef def;
    def.root.folder = RootFolder().string();
    def.registry = &m_registry;
    Resources& again = another.AddService<Resources>(another, def);
    const auto second = again.Load<Template>("Props/door");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->root().name, "Door") << "parsed once: an edit while the process runs is not read";
    EXPECT_EQ(second->nodes().size(), first->nodes().size());
    // Besides proving that first is unaffected, this empties the cache entry of the second engine.
    // The last check depends on it: a cached template would still answer "Door" after the memo is
    // reset.
    EXPECT_TRUE(again.Unload<Template>("Props/door"));
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(first->IsDestroyed());

    TemplateMemo::Reset();
    EXPECT_EQ(again.Load<Template>("Props/door")->root().name, "Edited") << "off, each load reads the file";
}

TEST_F(ResourcesTest, LoadsAnyAssetByWhatTheFileIs) {
    // Both files end in .json, so the extension alone cannot decide; the one with a format version
    // and a root becomes a Template, the other a plain JsonAsset.
    Write("Props/door.json", R"({"formatVersion": 1, "root": {"name": "Door"}})");
    Write("Config/plain.json", R"({"volume": 1})");
    Write("UI/bg.png", TinyPng());
    Write("Config/notes.txt", "hello");

    auto door = resources().Load<Asset>("Props/door");
    EXPECT_NE(std::dynamic_pointer_cast<Template>(door), nullptr);
    // The cache files the asset under its real type, so the typed load returns the same object.
    EXPECT_EQ(resources().Load<Template>("Props/door"), door);
    EXPECT_NE(std::dynamic_pointer_cast<JsonAsset>(resources().Load<Asset>("Config/plain")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Texture>(resources().Load<Asset>("UI/bg")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TextAsset>(resources().Load<Asset>("Config/notes")), nullptr);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderItselfSortedByName) {
    // Written out of order on purpose, so that the sorted result is not just the order of
    // creation.
    Write("Texts/b.txt", "b");
    Write("Texts/a.json", "{}");
    Write("Texts/c.bytes", "c");
    Write("Texts/e.png", TinyPng());
    Write("Texts/sub/d.txt", "d");

    std::vector<std::string> names;
    for (const auto& text : resources().LoadAll<TextAsset>("Texts")) names.push_back(text->path());
    // JSON counts as text here, the picture does not, and sub/d.txt is left out because subfolders
    // are not entered.
    EXPECT_EQ(names, (std::vector<std::string>{"Texts/a", "Texts/b", "Texts/c"}));
    EXPECT_EQ(resources().LoadAll<Texture>("Texts").size(), 1u);
    // The three texts plus the picture.
    EXPECT_EQ(resources().LoadAll<Asset>("Texts").size(), 4u);
    EXPECT_TRUE(resources().LoadAll<TextAsset>("Missing").empty());
}

TEST_F(ResourcesTest, AnAsyncLoadFinishesInALaterFrameAndSharesTheCache) {
    Write("Config/notes.txt", "hello");
    auto request = resources().LoadAsync<TextAsset>("Config/notes");
    auto again = resources().LoadAsync<TextAsset>("Config/notes");
    auto missing = resources().LoadAsync<TextAsset>("Config/none");
    // Nothing may finish inside LoadAsync itself, even for a small file; the work waits for a
    // step.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);

    Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->asset()->text(), "hello");
    // Two requests for one path end with the same asset, and the direct load below finds it in the
    // cache.
    EXPECT_EQ(again->asset(), request->asset());
    EXPECT_EQ(resources().Load<TextAsset>("Config/notes"), request->asset());
    // A missing file still completes its request, with a null asset, so a waiter is not left
    // hanging.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(ResourcesTest, AsyncLoadsFinishInTheOrderTheyWereAskedFor) {
    // Broken files log as they are read, which shows the order.
    for (const char* name : {"c", "a", "b"}) Write(std::string("Config/") + name + ".json", "{");
    // The returned requests are thrown away; the loads must run even though nobody here holds
    // them.
    for (const char* name : {"c", "a", "b"})
        (void)resources().LoadAsync<JsonAsset>(std::string("Config/") + name);
    Step();
    std::vector<std::string> order;
    // Each line starts with the asset's path and a colon, so cutting at the colon leaves the path.
    // The order c, a, b is not alphabetical, so sorting would be noticed.
    for (const auto& entry : m_log.Entries()) order.push_back(entry.line.substr(0, entry.line.find(':')));
    EXPECT_EQ(order, (std::vector<std::string>{"Config/c", "Config/a", "Config/b"}));
}

// Its routine sleeps until the request is done, then notes the text and the frame it resumed in.
// m_request must be set before the routine starts, and must name a file that exists, because the
// asset is read without a null check.
class RequestWaiter final : public Component {
public:
    std::shared_ptr<LoadRequest<TextAsset>> m_request;
    std::string m_received;
    uint64_t m_frame = 0;

    Routine WaitForIt() {
        // The condition captures this component, so the component has to outlive the wait.
        Wait untilDone = Wait::Until([this] { return m_request->isDone(); });
        co_yield std::move(untilDone);
        m_received = m_request->asset()->text();
        m_frame = time().frameCount();
    }
};

TEST_F(ResourcesTest, ARoutineCanWaitForARequest) {
    Write("Config/notes.txt", "hello");
    auto* waiter = scene().CreateGameObject("waiter").AddComponent<RequestWaiter>();
    // Uses up frame 1 before anything is requested, so the frame recorded later is that of the
    // next step.
    Step();
    waiter->m_request = resources().LoadAsync<TextAsset>("Config/notes");
    waiter->StartRoutine(waiter->WaitForIt());
    Step();
    EXPECT_EQ(waiter->m_received, "hello");
    // Frame 2 is the first step after the request: the load finishes and the routine resumes
    // within that same frame, not one later.
    EXPECT_EQ(waiter->m_frame, 2u);
}

TEST(ResourcesLifetimeTest, RequestsStillPendingWhenTheRunEndsFinishEmpty) {
    CapturingLogSink log;
    // Declared outside the block so that it outlives the engine.
    std::shared_ptr<LoadRequest<TextAsset>> request;
    {
        Engine engine;
        // No step follows, so only the engine's teardown can complete the request.
        request = Resources::For(engine).LoadAsync<TextAsset>("Config/notes");
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
}

}  // namespace
}  // namespace engine::test
