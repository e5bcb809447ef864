#pragma once

#include <cstddef>
#include <vector>

#include "tools/sound_synth/SoundRecipe.h"

namespace sound_synth {

struct RenderOptions final {
    // Stops after this many seconds (0: render everything). A cut-short loop is not
    // folded, so previews and tests of long music stay cheap.
    double maxSeconds = 0.0;
};

// Turns a recipe into samples in -1..1, scaled to the recipe's peak.
class SoundRenderer final {
public:
    static std::vector<float> Render(const SoundRecipe& recipe, const RenderOptions& options = {});
    // The full length, without rendering.
    static std::size_t LengthInSamples(const SoundRecipe& recipe);
};

}  // namespace sound_synth
