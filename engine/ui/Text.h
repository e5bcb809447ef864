#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/IPreferredSizeProvider.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLine.h"
#include "engine/ui/TextSpan.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A text label. The font face follows the UI's language (UiSystem::SetLanguage);
// sizes are in canvas units and are rasterized at the screen's pixel size. With rich
// text on, the markup of RichTextParser styles parts of the text; a coloured part
// keeps its colour but fades with the label's alpha.
class Text final : public Graphic, public IPreferredSizeProvider {
public:
    enum class Overflow {
        Overflow,     // no wrapping; lines may run past the rectangle
        Wrap,         // wrapped to the width; lines may run past the bottom
        Truncate,     // wrapped; lines that would run past the bottom are dropped
        // Wrapped; the size shrinks (down to minFontSize) until all fits, and what still
        // does not fit at that floor is cut with an ellipsis.
        ShrinkToFit,
    };
    static constexpr std::string_view kEllipsis = "\u2026";

    static constexpr int kDefaultFontSize = 32;
    static constexpr int kDefaultMinFontSize = 10;

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    int minFontSize() const { return m_minFontSize; }
    void SetMinFontSize(int size);
    bool bold() const { return m_bold; }
    void SetBold(bool bold);
    bool italic() const { return m_italic; }
    void SetItalic(bool italic);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    // Multiplies the distance between lines.
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    Overflow overflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow);
    bool richText() const { return m_richText; }
    void SetRichText(bool rich);

    void Populate(UiMesh& mesh, const UiRect& rect, const UiContext& context) override;
    bool snapsToPixels() const override { return true; }
    float PreferredSize(LayoutAxis axis, const UiContext& context) override;
    void DescribeTo(UiNode& node) override;

    // Where the last drawing put the text, in the canvas units of its rect (empty when
    // nothing was drawn), and the share of fontSize it was drawn at (1 unless it shrank).
    const UiRect& drawnBounds() const { return m_drawnBounds; }
    float drawnScale() const { return m_drawnScale; }
    // True when the last drawing parted a word over two lines (no size kept it whole).
    bool drawnSplitAWord() const { return m_drawnSplitAWord; }

private:
    // Lines laid out in pixels for one rectangle size and context.
    struct Arrangement {
        std::vector<TextLine> lines;
        std::vector<TextStyle> styles;  // per span
        float blockHeight = 0.0f;
        float sizeRatio = 1.0f;
        bool splitAWord = false;  // a word longer than a line was parted
    };
    struct ArrangementKey {
        Vector2 pixelSize;
        float pixelScale = 0.0f;
        FontFace face = FontFace::Latin;
        const TextRasterizer* rasterizer = nullptr;
        uint64_t version = 0;
        bool operator==(const ArrangementKey&) const = default;
    };
    struct CachedArrangement {
        ArrangementKey key;
        bool valid = false;
        Arrangement arrangement;
    };

    void Changed();
    void ParseSpans();
    std::vector<TextStyle> Styles(float sizeRatio, const UiContext& context) const;
    Arrangement Break(float sizeRatio, float maxWidth, const UiContext& context) const;
    float BlockHeight(const std::vector<TextLine>& lines) const;
    bool FitsIn(const Arrangement& arrangement, Vector2 pixelSize) const;
    // The largest whole size from the minimum up that fits and is allowed; none when none is.
    std::optional<Arrangement> LargestFitting(Vector2 pixelSize, const UiContext& context,
                                              bool allowSplitWords) const;
    void Truncate(Arrangement& arrangement, float maxHeight) const;
    static void Ellipsize(Arrangement& arrangement, float maxWidth, TextRasterizer& rasterizer);
    Arrangement ShrinkToFit(Vector2 pixelSize, const UiContext& context) const;
    Arrangement Arrange(Vector2 pixelSize, const UiContext& context) const;
    const Arrangement& Cached(CachedArrangement& cache, Vector2 pixelSize, const UiContext& context,
                              const std::function<Arrangement()>& arrange);
    void AppendLine(UiMesh& mesh, const TextLine& line, const Arrangement& arrangement, Vector2 origin,
                    const UiContext& context) const;
    Color PieceColor(size_t span) const;

    std::string m_text;
    std::vector<TextSpan> m_spans;
    int m_fontSize = kDefaultFontSize;
    int m_minFontSize = kDefaultMinFontSize;
    bool m_bold = false;
    bool m_italic = false;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    Overflow m_overflow = Overflow::Wrap;
    bool m_richText = true;
    uint64_t m_version = 1;
    CachedArrangement m_drawn;
    CachedArrangement m_unwrapped;
    CachedArrangement m_measured;
    UiRect m_drawnBounds;
    float m_drawnScale = 1.0f;
    bool m_drawnSplitAWord = false;
};

}  // namespace engine
