#pragma once

#include <stdexcept>
#include <string>

namespace sound_synth {

// A recipe that cannot be rendered. The message names the file and the field, for
// example `Sounds/choose.json: layers[0].envelope.attack: must be a number from 0 to 60, got -1`.
class RecipeError final : public std::runtime_error {
public:
    RecipeError(const std::string& source, const std::string& field, const std::string& problem);
};

}  // namespace sound_synth
