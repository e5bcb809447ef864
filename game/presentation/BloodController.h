#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// A health or experience bar with an optional level label, over ghosts and props.
class BloodController final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // The fill's width becomes that fraction of its authored full width.
    void SetPercent(float value);
    void SetText(std::string_view content);
    // Full width.
    void Clear();
};

}  // namespace hushvale
