#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/TextRasterizer.h"

namespace engine {

// The font files of the three faces, found in a list of directories, and the SDL_ttf fonts
// opened from them. A style without a file of its own (Thai italic, any CJK bold) is
// drawn synthetically from the face's regular file; a face without any file borrows
// another face's, with a warning, so a missing font never stops a text from drawing.
class FontLibrary final {
public:
    explicit FontLibrary(std::vector<std::string> directories);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Sized to the style, its script set for shaping; null when no font can be opened.
    TTF_Font* Get(FontFace face, bool bold, bool italic, int pixelSize);
    // The face's own regular file, empty when it is not installed.
    std::string OwnFile(FontFace face) const;

private:
    struct Choice {
        std::string path;
        int syntheticStyle = TTF_STYLE_NORMAL;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    using ChoiceKey = std::tuple<FontFace, bool, bool>;
    using FontKey = std::tuple<std::string, int, FontFace>;  // path, synthetic style, face shaped for

    const std::optional<Choice>& Choose(FontFace face, bool bold, bool italic);
    std::optional<Choice> ChooseFromOwnFiles(FontFace face, bool bold, bool italic) const;
    std::optional<Choice> ChooseFromOtherFaces(FontFace face, bool bold, bool italic);
    std::string FindFile(const char* fileName) const;
    OpenFont* Open(const Choice& choice, FontFace face, int pixelSize);
    std::string DirectoryList() const;

    std::vector<std::string> m_directories;
    bool m_started = false;
    std::map<ChoiceKey, std::optional<Choice>> m_choices;
    std::map<FontKey, OpenFont> m_fonts;
    std::set<std::string> m_unopenable;  // already reported
};

}  // namespace engine
