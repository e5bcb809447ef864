/*
 * Writes the tone files that the music tests play into a temporary folder, puts the resource
 * service on top of that folder, and steps the engine in frames of fixed length.
 */
#include "tests/framework/audio/MusicTestFixture.h"

#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tools/sound_synth/WavWriter.h"

namespace music_test {

MusicTest::MusicTest() {
    for (const std::string& name : {kSelect, kChoose, std::string("lock"), std::string("knob")}) {
        AddClip("Sounds/" + name, kShortClip);
    }
    AddClip("Sounds/" + kSteps, kLoopClip);
    AddClip("Sounds/" + kLobby, kStreamedMusicClip);
    AddClip("Sounds/" + kLevels, kMusicClip);
    m_engine.AddService<engine::Resources>(m_engine, engine::ResourcesDef{.root = {m_root.Path().string()}});
}

void MusicTest::AddClip(const std::string& path, double seconds) const {
    const std::filesystem::path file = m_root.File(path + ".wav");
    // A path may hold folders, as in "Audios/shoot/shot", and they must exist before the file is
    // written.
    std::filesystem::create_directories(file.parent_path());
    sound_synth::WavWriter::Write(file, audio_test::Tone(seconds), audio_test::kRate);
}

void MusicTest::Frames(int n) {
    for (int i = 0; i < n; ++i) m_engine.Step(kFrame);
}

}  // namespace music_test
