/*
 * Keeps the list of enabled canvases and the settings a layout needs, and feeds both to the tree.
 * Canvases are held by handle, and the roots among them are picked afresh for each layout, so a
 * canvas may change state or parent between frames.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextFontSelector.h"

namespace engine {

UiSystem& UiSystem::Of(Engine& engine) {
    return engine.AddService<UiSystem>();
}

void UiSystem::SetLanguage(std::string_view languageCode) {
    m_face = TextFontSelector::ForLanguage(languageCode);
}

Vector2 UiSystem::screenSize() const {
    if (m_screenSize)
        return *m_screenSize;
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), Handle<Canvas>(canvas)) == m_canvases.end()) {
        m_canvases.emplace_back(canvas);
    }
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(m_canvases, Handle<Canvas>(canvas));
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    // Null handles go first, because the loop below dereferences what is left.
    std::erase_if(m_canvases, [](const Handle<Canvas>& canvas) { return canvas.IsNull(); });
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& canvas : m_canvases) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas.Get());
    }
    return roots;
}

void UiSystem::Layout() {
    const std::vector<Canvas*> roots = RootCanvases();
    m_tree.Rebuild(roots, {screenSize(), m_safeInsets, m_rasterizer, m_face});
}

void UiSystem::Draw(Renderer& renderer) {
    // Must precede Layout(), which reads screenSize(). It replaces a size set by hand and stays in
    // force for later layouts.
    m_screenSize = renderer.OutputSize();
    Layout();
    m_renderer.Draw(m_tree, renderer);
}

}  // namespace engine
