#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/sound_synth/SoundRecipe.h"

namespace sound_synth {

// Reads recipe files strictly: a misspelt field or a value out of range is an error
// (RecipeError, naming the file and the field), never a silently different sound.
class RecipeParser final {
public:
    static SoundRecipe ParseFile(const std::filesystem::path& path);
    // `sourceName` is the file name the messages use.
    static SoundRecipe ParseText(std::string_view text, const std::string& sourceName);
};

}  // namespace sound_synth
