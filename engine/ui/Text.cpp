#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLineBreaker.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Sums of separately measured pieces are compared with the box; allow their rounding.
constexpr float kFitTolerancePixels = 0.01f;
constexpr int kSmallestFontSize = 1;  // in canvas units, and in pixels
constexpr float kSmallestLineSpacing = 0.0f;

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again keeps the version, and with it the cached lines.
    if (text == m_text)
        return;
    m_text = std::move(text);
    ParseSpans();
}

void Text::SetFontSize(int size) {
    // ShrinkToFit divides by this size, so it must stay above zero; SetFontSize(0) stores 1.
    m_fontSize = std::max(size, kSmallestFontSize);
    Changed();
}

void Text::SetMinFontSize(int size) {
    // The minimum may exceed the font size; ShrinkToFit then uses the font size instead.
    m_minFontSize = std::max(size, kSmallestFontSize);
    Changed();
}

void Text::SetBold(bool bold) {
    m_bold = bold;
    Changed();
}

void Text::SetItalic(bool italic) {
    m_italic = italic;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = std::max(spacing, kSmallestLineSpacing);
    Changed();
}

void Text::SetOverflow(Overflow overflow) {
    m_overflow = overflow;
    Changed();
}

void Text::SetRichText(bool rich) {
    if (rich == m_richText)
        return;
    m_richText = rich;
    ParseSpans();
}

void Text::Changed() {
    // A new version makes each cached key stale at its next lookup. Alignment needs none of this,
    // being applied after the cache.
    ++m_version;
}

void Text::ParseSpans() {
    if (m_richText) {
        m_spans = RichTextParser::Parse(m_text);
    } else {
        m_spans.clear();
        // Empty plain text leaves no spans, and Populate then draws nothing.
        if (!m_text.empty())
            m_spans.push_back({.text = m_text});
    }
    Changed();
}

// Styles match m_spans index by index; a piece's run number later selects both its style and its
// colour.
std::vector<TextStyle> Text::Styles(float sizeRatio, const UiContext& context) const {
    std::vector<TextStyle> styles;
    styles.reserve(m_spans.size());
    for (const TextSpan& span : m_spans) {
        // A size set by markup replaces the label's but is still scaled by the ratio, so it
        // shrinks along with the rest.
        const float size = span.size > 0.0f ? span.size : static_cast<float>(m_fontSize);
        // Rounded to whole pixels: size 32 at ratio 0.5 and scale 1.5 gives 24.
        const int pixels = static_cast<int>(std::lround(size * sizeRatio * context.pixelScale));
        styles.push_back({context.face, std::max(pixels, kSmallestFontSize), m_bold || span.bold,
                          m_italic || span.italic});
    }
    return styles;
}

Text::Arrangement Text::Break(float sizeRatio, float maxWidth, const UiContext& context) const {
    Arrangement arrangement;
    if (!context.rasterizer)
        return arrangement;
    arrangement.styles = Styles(sizeRatio, context);
    std::vector<StyledText> runs;
    runs.reserve(m_spans.size());
    for (size_t i = 0; i < m_spans.size(); ++i) runs.push_back({m_spans[i].text, arrangement.styles[i]});
    TextLineBreaker breaker(*context.rasterizer);
    arrangement.lines = breaker.Break(runs, maxWidth);
    arrangement.splitAWord = breaker.SplitAWord();
    arrangement.sizeRatio = sizeRatio;
    arrangement.blockHeight = BlockHeight(arrangement.lines);
    return arrangement;
}

float Text::BlockHeight(const std::vector<TextLine>& lines) const {
    if (lines.empty())
        return 0.0f;
    // The last line counts in full, without spacing: three 20-pixel lines at spacing 1.5 make 30 +
    // 30 + 20 = 80.
    float height = lines.back().height;
    for (size_t i = 0; i + 1 < lines.size(); ++i) height += lines[i].height * m_lineSpacing;
    return height;
}

bool Text::FitsIn(const Arrangement& arrangement, Vector2 pixelSize) const {
    if (arrangement.blockHeight > pixelSize.y + kFitTolerancePixels)
        return false;
    // Wrapped lines need this check too, since a single character wider than the box still gets a
    // line.
    return std::all_of(arrangement.lines.begin(), arrangement.lines.end(),
                       [&](const TextLine& line) { return line.width <= pixelSize.x + kFitTolerancePixels; });
}

void Text::Truncate(Arrangement& arrangement, float maxHeight) const {
    // The height is recomputed after each drop because the new last line no longer carries
    // spacing. If even the first line is too tall, none remain.
    std::vector<TextLine>& lines = arrangement.lines;
    while (!lines.empty() && BlockHeight(lines) > maxHeight + kFitTolerancePixels) lines.pop_back();
    arrangement.blockHeight = BlockHeight(lines);
}

// The last line ends in an ellipsis, losing as many characters from its end as that takes.
void Text::Ellipsize(Arrangement& arrangement, float maxWidth, TextRasterizer& rasterizer) {
    if (arrangement.lines.empty()) return;
    TextLine& line = arrangement.lines.back();
    if (line.pieces.empty()) return;
    const auto widthOf = [&](const TextPiece& piece) {
        return rasterizer.Measure(piece.text, arrangement.styles[piece.run]).x;
    };
    for (;;) {
        TextPiece& last = line.pieces.back();
        std::string shortened = last.text;
        shortened += kEllipsis;
        const float width = last.x + rasterizer.Measure(shortened, arrangement.styles[last.run]).x;
        if (width <= maxWidth + kFitTolerancePixels || (last.text.empty() && line.pieces.size() == 1)) {
            last.text = std::move(shortened);
            last.width = widthOf(last);
            line.width = last.x + last.width;
            return;
        }
        if (last.text.empty()) {
            line.pieces.pop_back();
            continue;
        }
        last.text.resize(utf8::StartOfLast(last.text));
    }
}

// A smaller size that keeps every word whole wins over a larger one that parts a word; only a
// text that no size keeps whole may part its words.
Text::Arrangement Text::ShrinkToFit(Vector2 pixelSize, const UiContext& context) const {
    for (const bool allowSplitWords : {false, true}) {
        if (std::optional<Arrangement> fitting = LargestFitting(pixelSize, context, allowSplitWords))
            return std::move(*fitting);
    }
    const float base = static_cast<float>(m_fontSize);
    Arrangement smallest =
        Break(static_cast<float>(std::min(m_minFontSize, m_fontSize)) / base, pixelSize.x, context);
    const size_t allLines = smallest.lines.size();
    Truncate(smallest, pixelSize.y);
    if (smallest.lines.size() < allLines) Ellipsize(smallest, pixelSize.x, *context.rasterizer);
    return smallest;
}

std::optional<Text::Arrangement> Text::LargestFitting(Vector2 pixelSize, const UiContext& context,
                                                      bool allowSplitWords) const {
    const auto fits = [&](const Arrangement& arrangement) {
        return FitsIn(arrangement, pixelSize) && (allowSplitWords || !arrangement.splitAWord);
    };
    Arrangement full = Break(1.0f, pixelSize.x, context);
    if (fits(full))
        return full;
    // Whole sizes from the minimum up; the largest that fits wins.
    const float base = static_cast<float>(m_fontSize);
    int low = std::min(m_minFontSize, m_fontSize), high = m_fontSize - 1;
    std::optional<Arrangement> best;
    while (low <= high) {
        const int size = low + (high - low) / 2;
        Arrangement candidate = Break(static_cast<float>(size) / base, pixelSize.x, context);
        if (fits(candidate)) {
            best = std::move(candidate);
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

Text::Arrangement Text::Arrange(Vector2 pixelSize, const UiContext& context) const {
    switch (m_overflow) {
        case Overflow::Overflow:
            // A width of zero turns wrapping off.
            return Break(1.0f, 0.0f, context);
        case Overflow::Wrap:
            return Break(1.0f, pixelSize.x, context);
        case Overflow::Truncate: {
            Arrangement arrangement = Break(1.0f, pixelSize.x, context);
            Truncate(arrangement, pixelSize.y);
            return arrangement;
        }
        case Overflow::ShrinkToFit:
            return ShrinkToFit(pixelSize, context);
    }
    return {};
}

const Text::Arrangement& Text::Cached(CachedArrangement& cache, Vector2 pixelSize, const UiContext& context,
                                      const std::function<Arrangement()>& arrange) {
    // The key does not record which arrangement the callback builds, so a cache must serve one
    // kind only. The returned reference holds until that cache is next refilled.
    const ArrangementKey key{pixelSize, context.pixelScale, context.face, context.rasterizer, m_version};
    if (!cache.valid || !(cache.key == key)) {
        cache.arrangement = arrange();
        cache.key = key;
        cache.valid = true;
    }
    return cache.arrangement;
}

Color Text::PieceColor(size_t span) const {
    const std::optional<Color>& own = m_spans[span].color;
    if (!own)
        return color();
    // A span alpha of 0.5 under a label alpha of 0.5 draws at 0.25.
    return {own->r, own->g, own->b, own->a * alpha()};
}

void Text::AppendLine(UiMesh& mesh, const TextLine& line, const Arrangement& arrangement, Vector2 topLeft,
                      const UiContext& context) const {
    const float unitsPerPixel = 1.0f / context.pixelScale;
    for (const TextPiece& piece : line.pieces) {
        const TextRun run = context.rasterizer->Rasterize(piece.text, arrangement.styles[piece.run]);
        // A piece without an image is skipped, but later pieces keep their place because their x
        // already includes its width.
        if (run.texture.IsNull() || run.width <= 0 || run.height <= 0)
            continue;
        // Runs of a line share its bottom, which keeps mixed sizes on one baseline
        // closely enough without font metrics.
        const float left = topLeft.x + piece.x * unitsPerPixel;
        // For a 40-pixel line, a 24-pixel run and scale 2, the top drops 8 units and the bottom
        // lands 20 below the line's top.
        const float top = topLeft.y - (line.height - static_cast<float>(run.height)) * unitsPerPixel;
        const float right = left + static_cast<float>(run.width) * unitsPerPixel;
        const float bottom = top - static_cast<float>(run.height) * unitsPerPixel;
        UiQuad quad;
        quad.texture = run.texture;
        quad.color = PieceColor(piece.run);
        const Vector2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        // Paired with the corners by index; v grows downwards while the canvas y grows upwards.
        const Vector2 uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        std::copy(std::begin(corners), std::end(corners), quad.corners);
        std::copy(std::begin(uv), std::end(uv), quad.uv);
        mesh.push_back(quad);
    }
}

void Text::Populate(UiMesh& mesh, const UiRect& rect, const UiContext& context) {
    if (!context.rasterizer || context.pixelScale <= 0.0f || m_spans.empty())
        return;
    const Vector2 pixelSize = rect.size() * context.pixelScale;
    const Arrangement& arrangement =
        Cached(m_drawn, pixelSize, context, [&] { return Arrange(pixelSize, context); });
    const float unitsPerPixel = 1.0f / context.pixelScale;
    const float blockTop = (pixelSize.y - arrangement.blockHeight) * VerticalFractionFromTop(m_alignment);
    float lineTop = blockTop;
    float blockLeft = pixelSize.x;
    float blockRight = 0.0f;
    for (const TextLine& line : arrangement.lines) {
        const float lineLeft = (pixelSize.x - line.width) * HorizontalFraction(m_alignment);
        blockLeft = std::min(blockLeft, lineLeft);
        blockRight = std::max(blockRight, lineLeft + line.width);
        const Vector2 topLeft{rect.x + lineLeft * unitsPerPixel,
                              rect.y + rect.height - lineTop * unitsPerPixel};
        AppendLine(mesh, line, arrangement, topLeft, context);
        lineTop += line.height * m_lineSpacing;
    }
    m_drawnScale = arrangement.sizeRatio;
    m_drawnSplitAWord = arrangement.splitAWord;
    m_drawnBounds = arrangement.lines.empty()
                        ? UiRect{}
                        : UiRect{rect.x + blockLeft * unitsPerPixel,
                                 rect.y + rect.height - (blockTop + arrangement.blockHeight) * unitsPerPixel,
                                 (blockRight - blockLeft) * unitsPerPixel, arrangement.blockHeight * unitsPerPixel};
}

float Text::PreferredSize(LayoutAxis axis, const UiContext& context) {
    if (!context.rasterizer || context.pixelScale <= 0.0f)
        return 0.0f;
    const bool wraps = m_overflow != Overflow::Overflow;
    if (axis == LayoutAxis::Horizontal || !wraps) {
        // The box does not affect unwrapped lines, so the size in the key stays empty.
        const Arrangement& unwrapped =
            Cached(m_unwrapped, {}, context, [&] { return Break(1.0f, 0.0f, context); });
        if (axis == LayoutAxis::Vertical)
            return unwrapped.blockHeight / context.pixelScale;
        float widest = 0.0f;
        for (const TextLine& line : unwrapped.lines) widest = std::max(widest, line.width);
        return widest / context.pixelScale;
    }
    // Reads the current rectangle, so the width must be laid out before the height is asked for.
    const float width = rectTransform().rect().width * context.pixelScale;
    // Height is left out of the key. Truncate and ShrinkToFit report the full-size wrapped height,
    // neither cut nor shrunk.
    const Arrangement& wrapped =
        Cached(m_measured, {width, 0.0f}, context, [&] { return Break(1.0f, width, context); });
    return wrapped.blockHeight / context.pixelScale;
}

void Text::DescribeTo(UiNode& node) {
    Graphic::DescribeTo(node);
    // A disabled label does not offer its preferred size to the layout.
    if (enabled())
        node.sizeProvider = this;
}

}  // namespace engine
