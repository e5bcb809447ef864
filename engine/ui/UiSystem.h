#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/ScreenInsets.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class Engine;

// The UI of one run: the enabled canvases, the text rasterizer, the language's font
// face and the safe area. Layout() builds the tree; Draw() lays out for the
// renderer's output and draws it, and is meant to run as an overlay pass of the
// render system, after the world. The event system lays out again before it hit-
// tests, so pointers always meet the tree as it is.
class UiSystem final : public EngineService {
public:
    // The run's UI system, created on first use.
    static UiSystem& Of(Engine& engine);

    // Not owned; none: texts measure and draw nothing.
    void SetTextRasterizer(TextRasterizer* rasterizer) { m_rasterizer = rasterizer; }
    TextRasterizer* textRasterizer() const { return m_rasterizer; }
    // A language code such as "en" or "zh-Hant"; see TextFontSelector.
    void SetLanguage(std::string_view languageCode);
    FontFace fontFace() const { return m_face; }
    // Pixels. Until set, or until Draw() sees a renderer, the platform's Screen size.
    Vector2 screenSize() const;
    void SetScreenSize(Vector2 size) { m_screenSize = size; }
    // Pixels from the window's edges that SafeArea keeps clear; none on a desktop.
    const ScreenInsets& safeAreaInsets() const { return m_safeInsets; }
    void SetSafeAreaInsets(const ScreenInsets& insets) { m_safeInsets = insets; }

    void Layout();
    void Draw(Renderer& renderer);
    const UiTree& tree() const { return m_tree; }

    // Called by canvases as they are enabled and disabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    std::vector<Canvas*> RootCanvases();

    TextRasterizer* m_rasterizer = nullptr;
    FontFace m_face = FontFace::Latin;
    std::optional<Vector2> m_screenSize;
    ScreenInsets m_safeInsets;
    std::vector<Handle<Canvas>> m_canvases;  // in the order they were enabled
    UiTree m_tree;
    UiRenderer m_renderer;
};

}  // namespace engine
