/*
 * Checks how AudioClipLibrary turns paths without extension into clips, first over files held in
 * memory and then over a real folder. The library owns its file source, asks it for bytes when a
 * clip is loaded and keeps the clip under its path until it is unloaded. Callers hold only
 * handles, which read null after Unload().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/DiskAudioFileSource.h"
#include "engine/audio/MemoryAudioFileSource.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace {

using engine::AudioClip;
using engine::AudioClipLibrary;
using engine::Handle;
using engine::MemoryAudioFileSource;

class AudioClipLibraryTest : public ::testing::Test {
protected:
    AudioClipLibraryTest() {
        auto files = std::make_unique<MemoryAudioFileSource>();
        // Taken before the source is moved into the library. The object itself stays where it is,
        // so tests can add files through this pointer for as long as m_library lives.
        m_files = files.get();
        m_files->Add("Sounds/choose.wav", audio_test::ToneWav(0.1));
        m_files->Add("Sounds/GameMusic #1.wav", audio_test::ToneWav(0.3));
        m_files->Add("Sounds/关门.wav", audio_test::ToneWav(0.2));
        m_files->Add("Sounds/readme.txt", {'h', 'i'});
        m_files->Add("Sounds/deeper/hidden.wav", audio_test::ToneWav(0.1));
        m_files->Add("Other/choose.wav", audio_test::ToneWav(0.5));
        m_library = std::make_unique<AudioClipLibrary>(std::move(files));
    }
    MemoryAudioFileSource* m_files;
    std::unique_ptr<AudioClipLibrary> m_library;
};

TEST_F(AudioClipLibraryTest, LoadsByExtensionlessPathOnceAndNamesTheClipAfterItsFile) {
    Handle<AudioClip> clip = m_library->Load("Sounds/GameMusic #1");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "GameMusic #1");
    EXPECT_EQ(m_library->Load("Sounds/GameMusic #1"), clip);
    // The two files share a name but not a folder, so clips have to be told apart by their whole
    // path.
    EXPECT_NE(m_library->Load("Other/choose"), m_library->Load("Sounds/choose"));
}

TEST_F(AudioClipLibraryTest, AFolderGivesItsOwnClipsInNameOrder) {
    std::vector<std::string> names;
    for (const Handle<AudioClip>& clip : m_library->LoadFolder("Sounds")) names.push_back(clip->name());
    // The order is by bytes: capital G comes before small c, and the non-ASCII name last. The text
    // file and the clip in the deeper folder are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"GameMusic #1", "choose", "关门"}));
    EXPECT_TRUE(m_library->LoadFolder("Audios/explosion").empty());
}

TEST_F(AudioClipLibraryTest, AMissingClipIsQuietAndABrokenOneWarns) {
    engine::CapturingLogSink log;
    EXPECT_FALSE(m_library->Load("Sounds/nothing"));
    EXPECT_EQ(log.Entries().size(), 0u);
    // Added after the library was built, and still found, because the source is read at the time
    // of loading.
    m_files->Add("Sounds/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    EXPECT_FALSE(m_library->Load("Sounds/broken"));
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "'Sounds/broken.wav'"));
    EXPECT_EQ(m_library->LoadFolder("Sounds").size(), 3u) << "the broken file is skipped";
}

TEST_F(AudioClipLibraryTest, PathsLeavingTheRootAreRefused) {
    // These files really exist in the source, so an empty result comes from refusing the path and
    // not from a missing file.
    m_files->Add("../secret.wav", audio_test::ToneWav(0.1));
    m_files->Add("/abs.wav", audio_test::ToneWav(0.1));
    // The length of 15 keeps the zero byte and the x after it. Without it the string would end at
    // Sounds/choose, which is a valid path.
    const std::vector<std::string> refused{"../secret", "/abs", "Sounds/../../secret", "",
                                           std::string("Sounds/choose\0x", 15)};
    for (const std::string& path : refused) EXPECT_FALSE(m_library->Load(path)) << path;
    EXPECT_TRUE(m_library->LoadFolder("..").empty());
}

TEST_F(AudioClipLibraryTest, UnloadDestroysTheClipAndALaterLoadMakesAFreshOne) {
    Handle<AudioClip> clip = m_library->Load("Sounds/choose");
    m_library->Unload("Sounds/choose");
    EXPECT_TRUE(clip.IsNull());
    Handle<AudioClip> again = m_library->Load("Sounds/choose");
    EXPECT_TRUE(again);
    EXPECT_NE(again, clip);
}

TEST(DiskAudioFileSourceTest, ListsAndReadsFilesUnderItsRoot) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "hv_audio_disk_source";
    // Clears what an interrupted run may have left, as extra files would change the listing.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Sounds" / "nested");
    const std::vector<uint8_t> wav = audio_test::ToneWav(0.05);
    for (const char* name : {"b.wav", "a b #1.wav", "\xE5\x85\xB3\xE9\x97\xA8.wav"}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is listed or read.
        std::ofstream(root / "Sounds" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    engine::DiskAudioFileSource files(root);
    EXPECT_EQ(files.ListFiles("Sounds"),
              (std::vector<std::string>{"a b #1.wav", "b.wav", "\xE5\x85\xB3\xE9\x97\xA8.wav"}));
    EXPECT_TRUE(files.ListFiles("Audios/shoot").empty());
    EXPECT_EQ(files.ReadFile("Sounds/a b #1.wav"), wav);
    EXPECT_FALSE(files.ReadFile("Sounds/none.wav"));
    // A folder is not readable as a file and does not appear in the listing above either.
    EXPECT_FALSE(files.ReadFile("Sounds/nested"));

    AudioClipLibrary library(std::make_unique<engine::DiskAudioFileSource>(root));
    EXPECT_EQ(library.LoadFolder("Sounds").size(), 3u);
    std::filesystem::remove_all(root);
}

}  // namespace
