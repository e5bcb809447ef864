#pragma once

#include "tools/sound_synth/SoundRecipe.h"

namespace sound_synth {

// Attack, decay, sustain, release over one held note. A note released before its attack
// or decay ends releases from the level it reached, so short notes never jump.
class Envelope final {
public:
    Envelope(const EnvelopeRecipe& recipe, double gateSeconds);

    // Level 0..1 at `seconds` after the note began.
    double LevelAt(double seconds) const;
    // When the release has fallen to silence.
    double EndSeconds() const { return m_gate + m_recipe.release; }

private:
    double HeldLevelAt(double seconds) const;
    double Fall(double from, double to, double progress) const;

    EnvelopeRecipe m_recipe;
    double m_gate;
    double m_levelAtGate;
};

}  // namespace sound_synth
