/*
 * Computes a note's level at a given time: HeldLevelAt covers attack, decay and sustain, and
 * LevelAt adds the release, with Fall shaping both falling parts.
 */
#include "tools/sound_synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

// HeldLevelAt reads m_recipe, so the recipe must stay declared before m_levelAtGate.
Envelope::Envelope(const EnvelopeRecipe& recipe, double gateSeconds)
    : m_recipe(recipe), m_gate(std::max(gateSeconds, 0.0)), m_levelAtGate(HeldLevelAt(m_gate)) {}

double Envelope::LevelAt(double seconds) const {
    if (seconds < 0.0 || seconds >= EndSeconds()) {
        return 0.0;
    }
    if (seconds < m_gate) {
        return HeldLevelAt(seconds);
    }
    // A release of zero never gets here to divide, because EndSeconds then equals the gate.
    return Fall(m_levelAtGate, 0.0, (seconds - m_gate) / m_recipe.release);
}

double Envelope::HeldLevelAt(double seconds) const {
    if (seconds < m_recipe.attack) {
        return seconds / m_recipe.attack;
    }
    const double sinceDecay = seconds - m_recipe.attack;
    if (sinceDecay < m_recipe.decay) {
        return Fall(1.0, m_recipe.sustain, sinceDecay / m_recipe.decay);
    }
    return m_recipe.sustain;
}

double Envelope::Fall(double from, double to, double progress) const {
    const double remaining = 1.0 - progress;
    // Halfway from 1 to 0, a curve of 2 gives 0.25 instead of 0.5.
    const double shaped = m_recipe.curve == 1.0 ? remaining : std::pow(remaining, m_recipe.curve);
    return to + (from - to) * shaped;
}

}  // namespace sound_synth
