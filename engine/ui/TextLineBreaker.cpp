/*
 * Turns styled runs into finished lines in two passes: the text is first cut into words, stretches
 * of spaces and newlines, which are then placed one by one on a line draft. Until a line is
 * finished, its text is held as byte ranges into the caller's runs, so a word may cross styles.
 * Spaces are held back until the next word shows whether they stand inside a line or at a wrap.
 * Break resets the state the placing methods share, so they work only within a call to it, and the
 * runs must stay alive until it returns.
 */
#include "engine/ui/TextLineBreaker.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Widths are sums of separately measured pieces; allow their rounding.
constexpr float kFitTolerancePixels = 0.01f;

enum class CharClass {
    Newline,
    Space,      // a break opportunity that vanishes at a line end
    Cjk,        // breaks are allowed on both sides
    Opener,     // CJK opening bracket: no break after it
    Closer,     // CJK closing punctuation: no break before it
    Combining,  // belongs to the character before it
    Thai,
    Other,
};

bool InRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Besides accents this covers the Thai vowel signs and tone marks set above or below a consonant,
// variation selectors and the zero-width joiner.
bool IsCombining(char32_t c) {
    return InRange(c, 0x0300, 0x036F) || c == 0x0E31 || InRange(c, 0x0E34, 0x0E3A) ||
           InRange(c, 0x0E47, 0x0E4E) || InRange(c, 0xFE00, 0xFE0F) || c == 0x200D;
}

bool IsCjk(char32_t c) {
    return InRange(c, 0x1100, 0x11FF) ||  // Hangul Jamo
           InRange(c, 0x3000, 0x30FF) ||  // CJK punctuation, Hiragana, Katakana
           InRange(c, 0x3400, 0x4DBF) ||  // CJK Extension A
           InRange(c, 0x4E00, 0x9FFF) ||  // CJK Unified Ideographs
           InRange(c, 0xAC00, 0xD7AF) ||  // Hangul syllables
           InRange(c, 0xF900, 0xFAFF) ||  // CJK Compatibility Ideographs
           InRange(c, 0xFF00, 0xFFEF) ||  // half- and full-width forms
           InRange(c, 0x20000, 0x2FFFF);  // supplementary ideographs
}

// The long vowel mark 0x30FC and the ellipsis 0x2026 are listed because they must not open a line
// either. The ellipsis counts after Latin text too, which allows a break right after it.
bool IsCloser(char32_t c) {
    constexpr char32_t kClosers[] = {0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x30FC,
                                     0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0x2026};
    return std::find(std::begin(kClosers), std::end(kClosers), c) != std::end(kClosers);
}

bool IsOpener(char32_t c) {
    constexpr char32_t kOpeners[] = {0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0xFF08};
    return std::find(std::begin(kOpeners), std::end(kOpeners), c) != std::end(kOpeners);
}

// The order of the tests matters because the ranges overlap: the ideographic space 0x3000 and most
// closers and openers also pass IsCjk, and the Thai marks lie inside the Thai block, so the
// narrower classes go first.
CharClass Classify(char32_t c) {
    if (c == '\n')
        return CharClass::Newline;
    if (c == ' ' || c == '\t' || c == 0x3000)
        return CharClass::Space;
    if (IsCombining(c))
        return CharClass::Combining;
    if (IsCloser(c))
        return CharClass::Closer;
    if (IsOpener(c))
        return CharClass::Opener;
    if (IsCjk(c))
        return CharClass::Cjk;
    if (InRange(c, 0x0E00, 0x0E7F))
        return CharClass::Thai;
    return CharClass::Other;
}

}  // namespace

// A piece that line breaking never cuts, except a word that has to be cut.
struct TextLineBreaker::Unit {
    enum class Kind { Word, Space, Newline };
    Kind kind = Kind::Word;
    std::vector<Segment> segments;
    float width = 0.0f;
    // One Thai character sets this for the whole unit, including Latin letters joined to it.
    bool thai = false;
    bool breakAfter = false;      // ends in a CJK character or closing punctuation
    bool endsWithOpener = false;  // ends in a CJK opening bracket
    size_t run = 0;

    bool IsEmpty() const { return segments.empty(); }
    // Whether a character of that class begins a new unit after this one.
    bool EndsBefore(CharClass next) const {
        switch (next) {
            case CharClass::Space:
                return kind != Kind::Space;
            // Stay with whatever word precedes them.
            case CharClass::Combining:
            case CharClass::Closer:
                return kind != Kind::Word;
            // A CJK character or an opening bracket starts afresh, unless an
            // opening bracket leads into it.
            case CharClass::Cjk:
            case CharClass::Opener:
                return !endsWithOpener;
            default:
                // A letter starts afresh after a CJK character or closer, but stays with an
                // opening bracket, which leaves breakAfter false.
                return kind != Kind::Word || breakAfter;
        }
    }

    void Add(size_t runIndex, size_t begin, size_t end) {
        Extend(segments, {runIndex, begin, end});
        run = runIndex;
    }
};

// Joined ranges are measured as one string. A skipped carriage return leaves a gap, so the ranges
// around it stay apart and it never reaches the rasterizer.
void TextLineBreaker::Extend(std::vector<Segment>& segments, const Segment& next) {
    if (!segments.empty() && segments.back().run == next.run && segments.back().end == next.begin) {
        segments.back().end = next.end;
    } else {
        segments.push_back(next);
    }
}

// An opening bracket, a CJK character, a closing bracket and another CJK character give two units:
// the first three together, then the last alone.
std::vector<TextLineBreaker::Unit> TextLineBreaker::SplitIntoUnits() const {
    std::vector<Unit> units;
    Unit current;
    auto flush = [&] {
        if (!current.IsEmpty())
            units.push_back(std::move(current));
        // Moving from the unit leaves its flags set, so it is replaced to keep them from leaking
        // into the next one.
        current = Unit{};
    };
    for (size_t run = 0; run < m_runs.size(); ++run) {
        const std::string_view text = m_runs[run].text;
        for (size_t offset = 0; offset < text.size();) {
            const size_t begin = offset;
            const char32_t c = utf8::Next(text, offset);
            if (c == '\r')
                continue;
            const CharClass type = Classify(c);
            if (type == CharClass::Newline) {
                // The first flush ends the text before the newline and the second makes the
                // newline a unit of its own, so two newlines in a row give an empty line between
                // them.
                flush();
                current.kind = Unit::Kind::Newline;
                current.Add(run, begin, offset);
                flush();
                continue;
            }
            if (current.EndsBefore(type))
                flush();
            current.kind = type == CharClass::Space ? Unit::Kind::Space : Unit::Kind::Word;
            current.Add(run, begin, offset);
            current.thai = current.thai || type == CharClass::Thai;
            current.endsWithOpener = type == CharClass::Opener;
            // A mark leaves the flag as its base character set it, so a break stays possible after
            // a CJK character that carries one.
            if (type != CharClass::Combining)
                current.breakAfter = type == CharClass::Cjk || type == CharClass::Closer;
        }
    }
    flush();
    // Widths wait until the units are complete, because their segments still grow while characters
    // are added.
    for (Unit& unit : units) unit.width = Measure(unit.segments);
    return units;
}

float TextLineBreaker::Measure(const Segment& segment) const {
    const StyledText& run = m_runs[segment.run];
    return m_rasterizer.Measure(run.text.substr(segment.begin, segment.end - segment.begin), run.style).x;
}

float TextLineBreaker::Measure(const std::vector<Segment>& segments) const {
    float width = 0.0f;
    for (const Segment& segment : segments) width += Measure(segment);
    return width;
}

bool TextLineBreaker::Fits(float width) const {
    return !Wraps() || width <= m_maxWidth + kFitTolerancePixels;
}

std::vector<TextLine> TextLineBreaker::Break(std::span<const StyledText> runs, float maxWidth) {
    m_runs = runs;
    m_maxWidth = maxWidth;
    m_lines.clear();
    m_line = LineDraft{};
    m_pendingSpaces.clear();
    m_pendingWidth = 0.0f;
    m_splitAWord = false;
    const std::vector<Unit> units = SplitIntoUnits();
    // Empty text, or text of carriage returns alone, gives no lines at all, while a single newline
    // gives two empty ones.
    if (units.empty())
        return {};
    for (const Unit& unit : units) Place(unit);
    // The last line has no newline to commit it. Spaces still pending here are dropped and do not
    // count in its width.
    CommitLine();
    return std::move(m_lines);
}

void TextLineBreaker::Place(const Unit& unit) {
    // Set before placing, so a line that stays empty takes its height from the style of the
    // newline or spaces that reached it last.
    m_line.run = unit.run;
    switch (unit.kind) {
        case Unit::Kind::Newline:
            CommitLine();
            m_line = LineDraft{.run = unit.run};
            m_pendingSpaces.clear();
            m_pendingWidth = 0.0f;
            break;
        case Unit::Kind::Space:
            m_pendingSpaces.insert(m_pendingSpaces.end(), unit.segments.begin(), unit.segments.end());
            m_pendingWidth += unit.width;
            break;
        case Unit::Kind::Word:
            PlaceWord(unit);
            break;
    }
}

void TextLineBreaker::PlaceWord(const Unit& word) {
    // At a maximum of 100, a line of 60 with a pending space of 5 takes a word of 35 but not one
    // of 40, which wraps and loses the space.
    if (Fits(m_line.width + m_pendingWidth + word.width)) {
        AppendPendingSpaces();
        Append(word.segments, word.width);
        return;
    }
    if (!m_line.segments.empty()) {
        if (word.thai) {
            AppendPendingSpaces();
            PlaceCharacters(word);
            return;
        }
        BreakLine();
    }
    // After a wrap this adds nothing. On the first line of a paragraph it adds the indent, so the
    // width is tested again with the indent included.
    AppendPendingSpaces();
    if (Fits(m_line.width + word.width)) {
        Append(word.segments, word.width);
    } else {
        m_splitAWord = m_splitAWord || !word.thai;
        PlaceCharacters(word);
    }
}

void TextLineBreaker::PlaceCharacters(const Unit& word) {
    // Kept across segments, so a mark in another style than its base character still stays with
    // it.
    std::vector<Segment> cluster;
    auto placeCluster = [&] {
        if (cluster.empty())
            return;
        const float width = Measure(cluster);
        // An empty line takes a cluster even when it is too wide, so each line makes progress.
        // With characters 10 wide and a maximum of 25, a five-letter word is cut into 2, 2 and 1.
        if (!m_line.segments.empty() && !Fits(m_line.width + width))
            BreakLine();
        Append(cluster, width);
        cluster.clear();
    };
    for (const Segment& segment : word.segments) {
        const std::string_view text = m_runs[segment.run].text;
        for (size_t offset = segment.begin; offset < segment.end;) {
            const size_t begin = offset;
            const char32_t c = utf8::Next(text, offset);
            if (!IsCombining(c))
                placeCluster();
            Extend(cluster, {segment.run, begin, offset});
        }
    }
    placeCluster();
}

void TextLineBreaker::AppendPendingSpaces() {
    // Spaces a wrap landed on vanish; those that open a paragraph indent it.
    if (!(m_line.segments.empty() && m_line.wrapped))
        Append(m_pendingSpaces, m_pendingWidth);
    m_pendingSpaces.clear();
    m_pendingWidth = 0.0f;
}

void TextLineBreaker::Append(const std::vector<Segment>& segments, float width) {
    for (const Segment& segment : segments) Extend(m_line.segments, segment);
    m_line.width += width;
}

void TextLineBreaker::BreakLine() {
    // The new draft inherits the run, so its style index stays valid even before something is
    // placed on it.
    const size_t run = m_line.run;
    CommitLine();
    m_line = LineDraft{.wrapped = true, .run = run};
    m_pendingSpaces.clear();
    m_pendingWidth = 0.0f;
}

// Leaves the draft as it is; a caller that goes on placing must start a new one.
void TextLineBreaker::CommitLine() {
    m_lines.push_back(Finish(m_line));
}

// Measures each joined piece anew instead of adding up the draft's widths, so x and width match
// the text as it will be drawn. Pieces 30 and 20 wide get x 0 and 30, and the line is 50 wide.
TextLine TextLineBreaker::Finish(const LineDraft& draft) const {
    TextLine line;
    for (const Segment& segment : draft.segments) {
        const StyledText& run = m_runs[segment.run];
        TextPiece piece{segment.run, std::string(run.text.substr(segment.begin, segment.end - segment.begin)),
                        line.width, 0.0f};
        piece.width = m_rasterizer.Measure(piece.text, run.style).x;
        line.width += piece.width;
        line.height = std::max(line.height, static_cast<float>(m_rasterizer.LineHeight(run.style)));
        line.pieces.push_back(std::move(piece));
    }
    if (line.pieces.empty())
        line.height = static_cast<float>(m_rasterizer.LineHeight(m_runs[draft.run].style));
    return line;
}

}  // namespace engine
