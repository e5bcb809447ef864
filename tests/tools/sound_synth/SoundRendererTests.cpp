/*
 * Renders small recipes written inline and checks the samples that come out: repeatability, peak
 * level, timing and pitch. Each test sends its text through Parse into SoundRenderer, and expected
 * lengths go through SecondsToSamples, so they follow the sample rate. Calls without options
 * expect the whole sound; only the last test sets a limit.
 */
#include "tools/sound_synth/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/RecipeParser.h"
#include "tools/sound_synth/WavWriter.h"

namespace sound_synth {
namespace {

SoundRecipe Parse(const std::string& text) {
    return RecipeParser::ParseText(text, "test.json");
}

// Noise in every form the synthesiser has: white, pitched, in a clip and in notes.
std::string NoisyRecipe(int seed) {
    // The seed is spliced in between two raw strings, so recipes differ in nothing else. The
    // pattern played twice must last longer than 0.5 s, because CutsLongMusicShortOnRequest relies
    // on it.
    return R"({ "seed": )" + std::to_string(seed) + R"(, "music": { "tempo": 240, "loop": false,
        "instruments": { "hat": { "layers": [ { "wave": "noise", "highpass": 5000 },
                                              { "wave": "noise", "ratio": 4, "gain": 0.3 } ] } },
        "patterns": { "p": [ "C5:1", "-:0.5", "C5:0.5" ] },
        "tracks": [ { "instrument": "hat", "sequence": [ { "pattern": "p", "repeat": 2 } ] } ] } })";
}

// Measures the largest magnitude, so negative swings count too; an empty clip gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(SoundRenderer, TheSameRecipeGivesTheSameBytes) {
    const std::vector<float> first = SoundRenderer::Render(Parse(NoisyRecipe(5)));
    const std::vector<float> second = SoundRenderer::Render(Parse(NoisyRecipe(5)));
    EXPECT_EQ(WavWriter::Encode(first, kSampleRate), WavWriter::Encode(second, kSampleRate));
    // Without a second seed that sounds different, a renderer that ignored the seed would pass as
    // well.
    EXPECT_NE(first, SoundRenderer::Render(Parse(NoisyRecipe(6))));
}

TEST(SoundRenderer, ScalesTheLoudestSampleToThePeak) {
    // The gains make the mix quiet, medium and loud, so the scaling has to work both upwards and
    // downwards to reach 0.6.
    for (const double gain : {0.01, 1.0, 12.0}) {
        const SoundRecipe recipe = Parse(R"({ "peak": 0.6, "layers": [
            { "wave": "saw", "freq": 110, "length": 0.2, "gain": )" +
                                         std::to_string(gain) + R"( },
            { "wave": "square", "freq": 111, "length": 0.2 } ] })");
        EXPECT_NEAR(Peak(SoundRenderer::Render(recipe)), 0.6f, 1e-6f) << "gain " << gain;
    }
}

TEST(SoundRenderer, SilenceStaysSilent) {
    const std::vector<float> samples = SoundRenderer::Render(
        Parse(R"({ "layers": [ { "wave": "sine", "freq": 440, "length": 0.1, "gain": 0 } ] })"));
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(Peak(samples), 0.0f);
}

TEST(SoundRenderer, AClipLastsUntilItsLastLayerIsReleased) {
    const SoundRecipe recipe = Parse(R"({ "layers": [
        { "wave": "sine", "freq": 440, "length": 0.3, "envelope": { "release": 0.1 } },
        { "wave": "noise", "start": 0.2, "length": 0.4, "envelope": { "release": 0.2 } } ] })");
    // The first layer ends at 0.3 + 0.1 = 0.4 s, the second at 0.2 + 0.4 + 0.2 = 0.8 s; the later
    // end decides.
    EXPECT_EQ(SoundRenderer::LengthInSamples(recipe), SecondsToSamples(0.8));
    EXPECT_EQ(SoundRenderer::Render(recipe).size(), SecondsToSamples(0.8));
}

TEST(SoundRenderer, ALayerStartsOnItsSample) {
    const std::vector<float> samples = SoundRenderer::Render(Parse(R"({ "layers": [
        { "wave": "noise", "start": 0.25, "length": 0.1, "envelope": { "attack": 0 } } ] })"));
    // With no attack the noise is not faded in, so its first sample is already non-zero. A silent
    // clip would give the end position and fail below.
    const auto first =
        std::find_if(samples.begin(), samples.end(), [](float sample) { return sample != 0.0f; });
    EXPECT_EQ(static_cast<std::size_t>(first - samples.begin()), SecondsToSamples(0.25));
}

TEST(SoundRenderer, APitchSlideEndsAtItsTarget) {
    // 1000 Hz falling to 100 Hz within 0.1 s, then held: the last 0.1 s has 10 cycles.
    const std::vector<float> samples = SoundRenderer::Render(Parse(R"({ "layers": [
        { "wave": "sine", "freq": { "from": 1000, "to": 100, "curve": "exponential", "time": 0.1 },
          "length": 0.3, "envelope": { "attack": 0, "release": 0 } } ] })"));
    int rising = 0;
    // With no release the clip ends at 0.3 s, so this window starts at 0.2 s, well after the
    // slide, and i - 1 is a valid index. Each upward zero crossing counts as one cycle.
    for (std::size_t i = samples.size() - SecondsToSamples(0.1); i < samples.size(); ++i) {
        rising += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    }
    // A crossing may fall on either edge of the window, hence the tolerance of one. A tone stuck
    // at 1000 Hz would give about 100.
    EXPECT_NEAR(rising, 10, 1);
}

TEST(SoundRenderer, CutsLongMusicShortOnRequest) {
    RenderOptions options;
    options.maxSeconds = 0.5;
    const SoundRecipe recipe = Parse(NoisyRecipe(1));
    // If the full recipe were already this short, the size check below would prove nothing about
    // the limit.
    ASSERT_GT(SoundRenderer::LengthInSamples(recipe), SecondsToSamples(0.5));
    EXPECT_EQ(SoundRenderer::Render(recipe, options).size(), SecondsToSamples(0.5));
}

}  // namespace
}  // namespace sound_synth
