/*
 * Builds the message of a recipe error from its source, field and problem.
 */
#include "tools/sound_synth/RecipeError.h"

namespace sound_synth {

namespace {

// An empty field means the problem concerns the whole source, so its part is left out.
std::string Compose(const std::string& source, const std::string& field, const std::string& problem) {
    return field.empty() ? source + ": " + problem : source + ": " + field + ": " + problem;
}

}  // namespace

RecipeError::RecipeError(const std::string& source, const std::string& field, const std::string& problem)
    : std::runtime_error(Compose(source, field, problem)) {}

}  // namespace sound_synth
