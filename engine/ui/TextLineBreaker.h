#pragma once

#include <span>
#include <vector>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/TextLine.h"

namespace engine {

// Breaks styled text into lines no wider than a width, in pixels, measuring with a
// rasterizer. Lines break at newlines; when wrapping, also after spaces (which then
// vanish), between any two CJK characters (but never before closing punctuation or
// after opening brackets) and, when a word is longer than a whole line, between its
// characters. Thai has no spaces between words, so a Thai word that does not fit
// fills the rest of the line character by character. Combining marks always stay
// with their base character.
class TextLineBreaker final {
public:
    explicit TextLineBreaker(TextRasterizer& rasterizer) : m_rasterizer(rasterizer) {}

    // maxWidth <= 0: no wrapping.
    std::vector<TextLine> Break(std::span<const StyledText> runs, float maxWidth);
    // Whether the last Break had to part a word (not Thai) that is longer than a whole line.
    bool SplitAWord() const { return m_splitAWord; }

private:
    struct Segment {
        size_t run = 0;
        size_t begin = 0;
        size_t end = 0;
    };
    struct Unit;
    struct LineDraft {
        std::vector<Segment> segments;
        float width = 0.0f;
        bool wrapped = false;  // begun by wrapping, not by a newline or the text's start
        size_t run = 0;        // the style an empty line takes its height from
    };

    // Adds `next` to the list, joining it to the last segment when they touch.
    static void Extend(std::vector<Segment>& segments, const Segment& next);
    std::vector<Unit> SplitIntoUnits() const;
    float Measure(const Segment& segment) const;
    float Measure(const std::vector<Segment>& segments) const;
    bool Wraps() const { return m_maxWidth > 0.0f; }
    bool Fits(float width) const;

    void Place(const Unit& unit);
    void PlaceWord(const Unit& word);
    void PlaceCharacters(const Unit& word);
    void AppendPendingSpaces();
    void Append(const std::vector<Segment>& segments, float width);
    void BreakLine();
    void CommitLine();
    TextLine Finish(const LineDraft& draft) const;

    TextRasterizer& m_rasterizer;
    std::span<const StyledText> m_runs;
    float m_maxWidth = 0.0f;
    std::vector<TextLine> m_lines;
    LineDraft m_line;
    std::vector<Segment> m_pendingSpaces;
    float m_pendingWidth = 0.0f;
    bool m_splitAWord = false;
};

}  // namespace engine
