#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace framework {

// A two-state picture: the normal sprite and scale the image had when this took it,
// and a selected sprite and scale.
class QirSpState final : public engine::Component {
public:
    // None set: the image on this object.
    void SetTargetSprite(engine::Image* image) { m_targetSprite = image; }
    void SetSelectedLook(engine::SpritePtr sprite, engine::Vector3 scale);

    bool IsSelect() const { return m_IsSelected; }
    void SetIsSelect(bool selected);

protected:
    void Awake() override { Init(); }

private:
    void Init();

    engine::Handle<engine::Image> m_targetSprite;
    engine::SpritePtr m_sprite_Normal;
    engine::SpritePtr m_sprite_Selected;
    engine::Vector3 m_scale_Normal = engine::Vector3::One();
    engine::Vector3 m_scale_selected = engine::Vector3::One();
    bool m_IsSelected = false;
    bool m_IsInit = false;
};

}  // namespace framework
