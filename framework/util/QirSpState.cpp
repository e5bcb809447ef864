/*
 * Swaps an image between its captured normal look and a supplied selected one. The capture runs
 * once, from Awake or the first SetIsSelect, so a custom target must be set before either.
 */
#include "framework/util/QirSpState.h"

#include "engine/ui/Image.h"

namespace framework {

void QirSpState::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    if (!m_targetSprite) m_targetSprite = GetComponent<engine::Image>();
    if (!m_targetSprite) return;
    m_sprite_Normal = m_targetSprite->sprite();
    m_scale_Normal = m_targetSprite->transform().localScale();
}

void QirSpState::SetSelectedLook(engine::SpritePtr sprite, engine::Vector3 scale) {
    m_sprite_Selected = std::move(sprite);
    m_scale_selected = scale;
}

void QirSpState::SetIsSelect(bool selected) {
    // A selection can come before Awake; the normal look must be captured before the selected one
    // overwrites it.
    Init();
    if (selected == m_IsSelected) return;
    m_IsSelected = selected;
    engine::Image* image = m_targetSprite.Get();
    if (!image) return;
    image->SetSprite(selected ? m_sprite_Selected : m_sprite_Normal);
    image->transform().SetLocalScale(selected ? m_scale_selected : m_scale_Normal);
}

}  // namespace framework
