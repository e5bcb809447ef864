/*
 * Builds a private directory of synthesised WAV tones for each test and roots the engine's
 * resource service there. The constructor writes seven clips before it registers the service, so
 * anything that loads from the root later finds them all. Tests then drive time themselves through
 * fixed frame steps.
 */
#include "tests/framework/audio/MusicTestFixture.h"

#include <string_view>

#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tools/sound_synth/WavWriter.h"

namespace music_test {
namespace {

// The path carries suite and test name, so tests running side by side never share files. Leftovers
// of an aborted run are removed first, since a stale clip would change the preload counts.
std::filesystem::path FreshRoot() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "hv_music" /
                                 (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

}  // namespace

MusicTest::MusicTest() : m_root(FreshRoot()) {
    for (const std::string& name : {kSelect, kChoose, std::string("lock"), std::string("knob")}) {
        AddClip("Sounds/" + name, kShortClip);
    }
    AddClip("Sounds/" + kSteps, kLoopClip);
    AddClip("Sounds/" + kLobby, kMusicClip);
    AddClip("Sounds/" + kLevels, kMusicClip);
    m_engine.AddService<engine::Resources>(m_engine, engine::ResourcesDef{.root = {m_root.string()}});
}

MusicTest::~MusicTest() {
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void MusicTest::AddClip(const std::string& path, double seconds) const {
    const std::filesystem::path file = m_root / (path + ".wav");
    std::filesystem::create_directories(file.parent_path());
    sound_synth::WavWriter::Write(file, audio_test::Tone(seconds), audio_test::kRate);
}

void MusicTest::Frames(int n) {
    for (int i = 0; i < n; ++i) m_engine.Step(kFrame);
}

}  // namespace music_test
