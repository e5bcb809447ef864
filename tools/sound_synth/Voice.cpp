/*
 * Plays one note by rendering its layers one after another into a shared mix. Each sample runs
 * from the oscillator through the optional low-pass and then the optional high-pass filter, and is
 * scaled by envelope and gains. Oscillator and filters carry state from sample to sample, so every
 * layer gets its own and is rendered in time order.
 */
#include "tools/sound_synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/Envelope.h"
#include "tools/sound_synth/MixBuffer.h"
#include "tools/sound_synth/NoiseGenerator.h"
#include "tools/sound_synth/OnePoleFilter.h"
#include "tools/sound_synth/Oscillator.h"

namespace sound_synth {

namespace {

constexpr double kSemitonesPerOctave = 12.0;

}  // namespace

Voice::Voice(const std::vector<LayerRecipe>& layers, const NoteOn& note) : m_layers(layers), m_note(note) {}

// The layer that ends latest decides, wherever it stands in the list. Without layers the result is
// 0.
double Voice::EndSeconds() const {
    double end = 0.0;
    for (const LayerRecipe& layer : m_layers) {
        end = std::max(end, layer.start + Envelope(layer.envelope, GateOf(layer)).EndSeconds());
    }
    return end;
}

void Voice::RenderInto(MixBuffer& mix, std::size_t startSample) const {
    for (std::size_t index = 0; index < m_layers.size(); ++index) {
        const auto salt = static_cast<std::uint32_t>(index);
        RenderLayer(m_layers[index], NoiseGenerator::Derive(m_note.seed, salt), mix, startSample);
    }
}

// The layer's own length wins; the note's gate time fills in only when it is unset.
double Voice::GateOf(const LayerRecipe& layer) const {
    return layer.length.value_or(m_note.gateSeconds);
}

double Voice::FrequencyAt(const LayerRecipe& layer, double seconds, double soundingSeconds) const {
    if (layer.pitchSource == PitchSource::None) {
        return 0.0;
    }
    double frequency = layer.pitch.ValueAt(seconds, soundingSeconds);
    if (layer.pitchSource == PitchSource::NoteRatio) {
        frequency *= m_note.frequency;
    }
    const VibratoRecipe& vibrato = layer.vibrato;
    if (vibrato.depth > 0.0 && seconds > vibrato.delay) {
        // Time is counted from the end of the delay, so the wobble starts at sin(0) = 0 and the
        // pitch does not jump.
        const double wobble = std::sin(2.0 * std::numbers::pi * vibrato.rate * (seconds - vibrato.delay));
        // At depth 1 the top of the wobble multiplies by 2^(1/12), about 1.059, which is one
        // semitone up; the bottom divides by the same.
        frequency *= std::exp2(vibrato.depth * wobble / kSemitonesPerOctave);
    }
    return frequency;
}

void Voice::RenderLayer(const LayerRecipe& layer, std::uint32_t seed, MixBuffer& mix,
                        std::size_t startSample) const {
    const Envelope envelope(layer.envelope, GateOf(layer));
    const double sounding = envelope.EndSeconds();
    const std::size_t first = startSample + SecondsToSamples(layer.start);
    const std::size_t count = SecondsToSamples(sounding);
    const double gain = layer.gain * m_note.gain;
    Oscillator oscillator(layer.wave, seed);
    OnePoleFilter lowPass;
    OnePoleFilter highPass;
    for (std::size_t i = 0; i < count; ++i) {
        const double seconds = static_cast<double>(i) / kSampleRate;
        double sample =
            oscillator.Next(FrequencyAt(layer, seconds, sounding), layer.duty.ValueAt(seconds, sounding));
        if (layer.lowpass) {
            sample = lowPass.LowPass(sample, layer.lowpass->ValueAt(seconds, sounding));
        }
        if (layer.highpass) {
            sample = highPass.HighPass(sample, layer.highpass->ValueAt(seconds, sounding));
        }
        // The position only grows, so the layer stops at the first sample the mix refuses.
        if (!mix.Add(first + i, sample * envelope.LevelAt(seconds) * gain)) {
            return;
        }
    }
}

}  // namespace sound_synth
