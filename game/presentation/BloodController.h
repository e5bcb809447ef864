#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// A health or experience bar with an optional level label, over ghosts and props. The fill
// is sized by its x scale around its sprite's pivot (a pivot on its left end shrinks it
// towards the left): its width in units is its sprite's width times that scale.
class BloodController final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // The fill's width becomes that fraction (clamped to 0..1) of its authored full width.
    void SetPercent(float value);
    // Nothing without a label.
    void SetText(std::string_view content);
    // Full width.
    void Clear();

    engine::SpriteRenderer* BloodSprite() const { return bloodSp.Get(); }
    engine::SpriteRenderer* BaseSprite() const { return baseSp.Get(); }
    engine::TextRenderer* LvText() const { return mLvText.Get(); }
    float OriginSizeX() const { return originSizeX; }

protected:
    void Awake() override;

private:
    void SetFillWidth(float width);

    engine::Handle<engine::SpriteRenderer> bloodSp;
    engine::Handle<engine::SpriteRenderer> baseSp;
    float originSizeX = 1.0f;  // units
    engine::Handle<engine::TextRenderer> mLvText;
};

}  // namespace hushvale
