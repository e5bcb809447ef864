#pragma once

#include <string_view>

#include "engine/render/TextRasterizer.h"

namespace engine {

// Chooses the font face for a language, by its code ("en", "pt-BR", "zh_Hant"...):
// Thai for Thai; CJK for Chinese (simplified and traditional), Japanese and Korean;
// the Latin face, which also covers Cyrillic and Vietnamese, for everything else.
class TextFontSelector final {
public:
    static FontFace ForLanguage(std::string_view languageCode);
};

}  // namespace engine
