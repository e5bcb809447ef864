#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/sound_synth/SoundRecipe.h"

namespace sound_synth {

class MixBuffer;

// What one note asks of a voice. A clip is played as a single note whose layers all
// carry their own pitch and length.
struct NoteOn final {
    double frequency = 0.0;    // Hz; layers with a `ratio` follow it
    double gateSeconds = 0.0;  // how long layers without a `length` are held
    double gain = 1.0;
    std::uint32_t seed = 1;
};

// A set of layers sounding together for one note. It refers to the layers, which must
// outlive it; voices are made, rendered and dropped in one go.
class Voice final {
public:
    Voice(const std::vector<LayerRecipe>& layers, const NoteOn& note);

    // Seconds from the note's start until its last layer has fallen silent.
    double EndSeconds() const;
    void RenderInto(MixBuffer& mix, std::size_t startSample) const;

private:
    double GateOf(const LayerRecipe& layer) const;
    double FrequencyAt(const LayerRecipe& layer, double seconds, double soundingSeconds) const;
    void RenderLayer(const LayerRecipe& layer, std::uint32_t seed, MixBuffer& mix,
                     std::size_t startSample) const;

    const std::vector<LayerRecipe>& m_layers;
    NoteOn m_note;
};

}  // namespace sound_synth
