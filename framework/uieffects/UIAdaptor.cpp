/*
 * Makes a canvas scaler match width or height by comparing the screen's aspect with the reference
 * one; Update polls the screen size and adapts again only when it changed in whole pixels.
 */
#include "framework/uieffects/UIAdaptor.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace framework {

void UIAdaptor::Awake() {
    m_CanvasScaler = GetComponent<engine::CanvasScaler>();
    Adapt();
}

void UIAdaptor::Update() {
    const engine::Vector2 screen = engine::UiSystem::Of(engine()).screenSize();
    if (static_cast<int>(screen.x) != m_LastScreenWidth || static_cast<int>(screen.y) != m_LastScreenHeight)
        Adapt();
}

void UIAdaptor::Adapt() {
    const engine::Vector2 screen = engine::UiSystem::Of(engine()).screenSize();
    m_LastScreenWidth = static_cast<int>(screen.x);
    m_LastScreenHeight = static_cast<int>(screen.y);
    engine::CanvasScaler* scaler = m_CanvasScaler.Get();
    if (!scaler || screen.y <= 0.0f) return;
    const engine::Vector2 reference = scaler->referenceResolution();
    if (reference.y <= 0.0f) return;
    // With a 1920 by 1080 reference (1.78), a 1024 by 768 screen (1.33) is narrower and matches
    // the width.
    const bool narrower = screen.x / screen.y < reference.x / reference.y;
    scaler->SetMatchWidthOrHeight(narrower ? kMatchWidth : kMatchHeight);
}

}  // namespace framework
