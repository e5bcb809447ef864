/*
 * Runs the whole path from a recipe file to a clip file, once with a good recipe and once with a
 * broken one. The fixture gives each test its own folder, where WriteRecipe places the input and
 * the clip is expected.
 */
#include "tools/sound_synth/SoundSynth.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDirectory.h"
#include "tools/sound_synth/RecipeError.h"

namespace sound_synth {
namespace {

class SoundSynthTest : public testing::Test {
protected:
    void SetUp() override { m_folder = m_directory.Path(); }

    std::filesystem::path WriteRecipe(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = m_folder / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed out.
        std::ofstream(path) << text;
        return path;
    }

    engine::test::TempDirectory m_directory;  // one per test: ctest runs them side by side
    std::filesystem::path m_folder;
};

TEST_F(SoundSynthTest, RendersARecipeFileToAClip) {
    const auto recipe =
        WriteRecipe("beep.json", R"({ "layers": [ { "wave": "sine", "freq": 440, "length": 0.1 } ] })");
    // The test never creates the out folder, so Synthesize has to.
    const auto clip = m_folder / "out" / "beep.wav";
    SoundSynth::Synthesize(recipe, clip);
    // A 44-byte header, then two bytes for each of the 0.11 x 44100 = 4851 samples.
    EXPECT_EQ(std::filesystem::file_size(clip), 44u + 2u * 4851u);  // 0.11 s
}

TEST_F(SoundSynthTest, ABrokenRecipeWritesNoClip) {
    const auto recipe =
        WriteRecipe("broken.json", R"({ "layers": [ { "wave": "sine", "freq": -5, "length": 0.1 } ] })");
    const auto clip = m_folder / "broken.wav";
    try {
        SoundSynth::Synthesize(recipe, clip);
        FAIL() << "no error";
    } catch (const RecipeError& error) {
        // Calling rfind with position 0 tests for a prefix: the message must begin with the file,
        // then the faulty field.
        EXPECT_EQ(std::string(error.what()).rfind(recipe.string() + ": layers[0].freq: ", 0), 0u)
            << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(clip));
    EXPECT_FALSE(std::filesystem::exists(clip.string() + ".tmp"));
}

}  // namespace
}  // namespace sound_synth
