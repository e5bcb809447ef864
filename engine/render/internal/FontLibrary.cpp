/*
 * Turns a face, style and size into an open SDL_ttf font. Get has Choose pick a file and the
 * styles to synthesise, from the face's own files and then from the other faces, and has Open load
 * that file or reuse the font already open for it. Both steps keep their results in maps, so
 * Choose searches the directories once per face and style. SDL_ttf is started in the constructor,
 * and the fonts are closed before TTF_Quit in the destructor.
 */
#include "engine/render/internal/FontLibrary.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kVariantCount = 4;  // regular, bold, italic, bold italic
// Both tables below are indexed by the value of FontFace, so their rows must follow the order of
// the enum.
constexpr size_t kFaceCount = 3;

// Per face, by variant (bold + 2 * italic); null where the face has no such file.
constexpr const char* kFontFiles[kFaceCount][kVariantCount] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", nullptr, nullptr},
    {"wqy-microhei.ttc", nullptr, nullptr, nullptr},
};

// Which face lends its files to a face without any, best first.
constexpr FontFace kBorrowOrder[kFaceCount][kFaceCount - 1] = {
    {FontFace::Cjk, FontFace::Thai},
    {FontFace::Latin, FontFace::Cjk},
    {FontFace::Latin, FontFace::Thai},
};

const char* FaceName(FontFace face) {
    switch (face) {
        case FontFace::Latin:
            return "Latin";
        case FontFace::Thai:
            return "Thai";
        case FontFace::Cjk:
            return "CJK";
    }
    return "?";
}

// Bold italic reads column 1 + 2 = 3. The result may be null.
const char* FileOf(FontFace face, bool bold, bool italic) {
    return kFontFiles[static_cast<size_t>(face)][(bold ? 1 : 0) + (italic ? 2 : 0)];
}

// TTF_STYLE_NORMAL is zero, so it adds nothing to the combined flags.
int StyleFlags(bool bold, bool italic) {
    return (bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL) | (italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
}

// Thai needs HarfBuzz's Thai shaper to place its vowel and tone marks.
void SetUpShaping(TTF_Font* font, FontFace face) {
    if (face != FontFace::Thai)
        return;
    // Shared by all Thai fonts, so the warning appears once however many are opened.
    static bool reported = false;
    const bool shaped =
        TTF_SetFontScriptName(font, "Thai") == 0 && TTF_SetFontDirection(font, TTF_DIRECTION_LTR) == 0;
    if (!shaped && !reported)
        Log::Warning("text: SDL_ttf has no HarfBuzz here; Thai marks may be misplaced");
    reported = reported || !shaped;
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> directories) : m_directories(std::move(directories)) {
    m_started = TTF_Init() == 0;
    if (!m_started)
        Log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (const auto& [key, open] : m_fonts) TTF_CloseFont(open.font);
    if (m_started)
        TTF_Quit();
}

// All sizes of one file, style and face share a font, so a call for another size also resizes the
// pointer returned earlier.
TTF_Font* FontLibrary::Get(FontFace face, bool bold, bool italic, int pixelSize) {
    if (!m_started)
        return nullptr;
    const std::optional<Choice>& choice = Choose(face, bold, italic);
    if (!choice)
        return nullptr;
    OpenFont* open = Open(*choice, face, pixelSize);
    if (!open)
        return nullptr;
    // One font per file and style, resized on demand: rendered runs are cached, so
    // switching sizes is rare, and each open of the CJK collection costs megabytes.
    if (open->pixelSize != pixelSize && TTF_SetFontSize(open->font, pixelSize) == 0)
        open->pixelSize = pixelSize;
    // After a failed resize the font comes back at its former size, and the unchanged pixelSize
    // makes the next such call try again.
    return open->font;
}

std::string FontLibrary::OwnFile(FontFace face) const {
    return FindFile(FileOf(face, false, false));
}

// A failed search is stored too, as an empty choice, so its error is logged once per face and
// style. The returned reference stays valid because later inserts do not move a map's nodes.
const std::optional<FontLibrary::Choice>& FontLibrary::Choose(FontFace face, bool bold, bool italic) {
    const ChoiceKey key{face, bold, italic};
    if (const auto known = m_choices.find(key); known != m_choices.end())
        return known->second;
    std::optional<Choice> choice = ChooseFromOwnFiles(face, bold, italic);
    if (!choice)
        choice = ChooseFromOtherFaces(face, bold, italic);
    return m_choices.emplace(key, std::move(choice)).first->second;
}

// Bold italic Thai has no file name for the first pair, so the bold file is next; if installed, it
// is returned with only the italic synthesised.
std::optional<FontLibrary::Choice> FontLibrary::ChooseFromOwnFiles(FontFace face, bool bold,
                                                                   bool italic) const {
    // The closest file first; what it lacks is drawn synthetically.
    const bool variants[][2] = {{bold, italic}, {bold, false}, {false, italic}, {false, false}};
    for (const auto& [fileBold, fileItalic] : variants) {
        const char* file = FileOf(face, fileBold, fileItalic);
        if (!file)
            continue;
        std::string path = FindFile(file);
        if (!path.empty())
            return Choice{std::move(path), StyleFlags(bold && !fileBold, italic && !fileItalic)};
    }
    return std::nullopt;
}

std::optional<FontLibrary::Choice> FontLibrary::ChooseFromOtherFaces(FontFace face, bool bold, bool italic) {
    for (FontFace lender : kBorrowOrder[static_cast<size_t>(face)]) {
        if (std::optional<Choice> borrowed = ChooseFromOwnFiles(lender, bold, italic)) {
            Log::Warning(std::string("text: the ") + FaceName(face) + " face's font " +
                         FileOf(face, false, false) + " is not installed (looked in " + DirectoryList() +
                         "); drawing it with the " + FaceName(lender) + " face");
            return borrowed;
        }
    }
    Log::Error("text: no font file found for the " + std::string(FaceName(face)) + " face (looked in " +
               DirectoryList() + "); its texts are not drawn");
    return std::nullopt;
}

std::string FontLibrary::FindFile(const char* fileName) const {
    // The overload with an error code turns an unreadable path into a miss instead of an
    // exception. Directories are tried in order, so the earliest one holding the file wins.
    std::error_code ignored;
    for (const std::string& directory : m_directories) {
        const std::filesystem::path path = std::filesystem::path(directory) / fileName;
        if (std::filesystem::is_regular_file(path, ignored))
            return path.string();
    }
    return {};
}

FontLibrary::OpenFont* FontLibrary::Open(const Choice& choice, FontFace face, int pixelSize) {
    // The style is in the key because TTF_SetFontStyle changes the font itself, and the face
    // because a Latin file lent to Thai has the Thai script set and must not then serve Latin
    // text.
    const FontKey key{choice.path, choice.syntheticStyle, face};
    if (const auto open = m_fonts.find(key); open != m_fonts.end())
        return &open->second;
    TTF_Font* font = TTF_OpenFont(choice.path.c_str(), pixelSize);
    if (!font) {
        // The insert succeeds only for a path not yet in the set, so a broken file is reported
        // once although each Get tries to open it again.
        if (m_unopenable.insert(choice.path).second) {
            Log::Error("text: cannot open the font " + choice.path + ": " + TTF_GetError());
        }
        return nullptr;
    }
    TTF_SetFontStyle(font, choice.syntheticStyle);
    SetUpShaping(font, face);
    return &m_fonts.emplace(key, OpenFont{font, pixelSize}).first->second;
}

std::string FontLibrary::DirectoryList() const {
    std::string list;
    for (const std::string& directory : m_directories) list += (list.empty() ? "" : ", ") + directory;
    return list.empty() ? "no directories" : list;
}

}  // namespace engine
