// Checks the recipes in assets/sounds/ as the build and the game will use them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/RecipeParser.h"
#include "tools/sound_synth/SoundRenderer.h"

namespace sound_synth {
namespace {

// Checks the recipe files on disk against what depends on them: the list the build reads, the
// folders the game preloads from, and limits on loudness and length. RecipeFiles turns paths into
// clip names and Load turns a name back into a path, so the tests handle names alone. The recipe
// folder and the list file both come from macros the build has to define. The folder is scanned
// afresh on each call.
const std::filesystem::path kRecipeFolder = HV_SOUND_RECIPE_DIR;

// The folders the game preloads its clips from; a clip anywhere else is never found.
const std::set<std::string> kPreloadFolders = {"Audios/explosion", "Audios/shoot", "Sounds"};

// The background music tracks; everything else is a short sound.
const std::set<std::string> kMusicLoops = {"Sounds/GameMusic #1", "Sounds/GameMusic #2", "Sounds/开场声音",
                                           "Sounds/游戏bgm"};

constexpr double kLongestShortClipSeconds = 2.0;
constexpr double kShortestLoopSeconds = 20.0;
constexpr double kLongestLoopSeconds = 40.0;

// Clip entries as the build names them: "Sounds/choose" for assets/sounds/Sounds/choose.json.
std::set<std::string> RecipeFiles() {
    std::set<std::string> clips;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRecipeFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            clips.insert(
                std::filesystem::relative(entry.path(), kRecipeFolder).replace_extension().generic_string());
        }
    }
    return clips;
}

// An unreadable list yields an empty set, which then differs from the files on disk and fails the
// comparison. A name listed twice counts once.
std::set<std::string> ListedClips() {
    std::ifstream file(HV_SOUND_RECIPE_LIST);
    std::set<std::string> clips;
    const std::regex quoted("\"([^\"]+)\"");
    for (std::string line; std::getline(file, line);) {
        // Clip names may hold '#', so only whole comment lines are skipped.
        if (line.find_first_not_of(" \t") != std::string::npos &&
            line[line.find_first_not_of(" \t")] == '#') {
            continue;
        }
        for (std::sregex_iterator match(line.begin(), line.end(), quoted), end; match != end; ++match) {
            clips.insert((*match)[1]);
        }
    }
    return clips;
}

SoundRecipe Load(const std::string& clip) {
    return RecipeParser::ParseFile(kRecipeFolder / (clip + ".json"));
}

// Tests that loop over the files would pass on an empty folder, so this one asks for more clips
// than there are music loops.
TEST(ShippedRecipes, ThereAreRecipes) {
    EXPECT_GT(RecipeFiles().size(), kMusicLoops.size());
}

TEST(ShippedRecipes, TheBuildListsEveryRecipeFile) {
    EXPECT_EQ(ListedClips(), RecipeFiles());
}

TEST(ShippedRecipes, EveryClipSitsInAPreloadFolder) {
    for (const std::string& clip : RecipeFiles()) {
        // The whole parent path has to match: Sounds/choose gives Sounds, but a clip one level
        // deeper, such as Sounds/a/b, gives Sounds/a and fails.
        const std::string folder = std::filesystem::path(clip).parent_path().generic_string();
        EXPECT_TRUE(kPreloadFolders.contains(folder)) << clip;
    }
}

TEST(ShippedRecipes, EveryRecipeRendersToSound) {
    RenderOptions options;
    options.maxSeconds = 1.0;  // the music loops are rendered in full by the content build
    for (const std::string& clip : RecipeFiles()) {
        SCOPED_TRACE(clip);
        std::vector<float> samples;
        ASSERT_NO_THROW(samples = SoundRenderer::Render(Load(clip), options));
        ASSERT_FALSE(samples.empty());
        float peak = 0.0f;
        for (const float sample : samples) {
            // Must come before the maximum: comparing with NaN is false, so std::max would keep
            // the old peak and hide the bad sample.
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(ShippedRecipes, MusicLoopsAndShortSoundsKeepTheirLengths) {
    for (const std::string& clip : RecipeFiles()) {
        const SoundRecipe recipe = Load(clip);
        // Taken from the recipe, not from rendered samples, so a long loop is measured in full.
        // The cast keeps the fraction of a second.
        const double seconds = static_cast<double>(SoundRenderer::LengthInSamples(recipe)) / kSampleRate;
        if (kMusicLoops.contains(clip)) {
            // Testing music first keeps a recipe without it from being dereferenced; it simply
            // fails here.
            EXPECT_TRUE(recipe.music && recipe.music->loop) << clip << " must loop";
            EXPECT_GE(seconds, kShortestLoopSeconds) << clip;
            EXPECT_LE(seconds, kLongestLoopSeconds) << clip;
        } else {
            EXPECT_LT(seconds, kLongestShortClipSeconds) << clip;
        }
    }
    // The loop above sees only files that exist, so a missing or renamed music track has to be
    // caught from this side.
    for (const std::string& loop : kMusicLoops) {
        EXPECT_TRUE(RecipeFiles().contains(loop)) << loop << " has no recipe";
    }
}

}  // namespace
}  // namespace sound_synth
