/*
 * Registers the components the template tests use, tying JSON field names to class members, and
 * holds the log that hook tests read. Tests rely on the exact names here, both in their JSON and
 * in the expected messages.
 */
#include "TestComponents.h"

#include <array>

#include "engine/resources/ComponentRegistry.h"

namespace engine::test {
namespace {

// Expected error text lists these names in this order. A name stands for its enum value, not its
// position: Filled is third but 7.
constexpr std::array<EnumMember<DrawMode>, 3> kDrawModes{{
    {"Simple", DrawMode::Simple},
    {"Sliced", DrawMode::Sliced},
    {"Filled", DrawMode::Filled},
}};

// Local to this file, so tests reach it through its registered name and not by type.
class SpriteRenderer final : public Component {
public:
    int m_sortingOrder = 0;
};

}  // namespace

// Built on the first call and returned by reference, so hooks append to the same list that tests
// clear.
std::vector<std::string>& HookRecorder::HookLog() {
    static std::vector<std::string> log;
    return log;
}

void RegisterTestComponents(ComponentRegistry& registry) {
    registry.Register<EveryField>("EveryField")
        .Field("count", &EveryField::m_count)
        .Field("speed", &EveryField::m_speed)
        .Field("on", &EveryField::m_on)
        .Field("label", &EveryField::m_label)
        .Field("size", &EveryField::m_size)
        .Field("offset", &EveryField::m_offset)
        .Field("tint", &EveryField::m_tint)
        .Field("mode", &EveryField::m_mode, kDrawModes)
        .Field("sprite", &EveryField::m_sprite)
        .Field("clip", &EveryField::m_clip)
        .Field("spawn", &EveryField::m_spawn)
        .Field("numbers", &EveryField::m_numbers)
        .Field("words", &EveryField::m_words)
        .Field("modes", &EveryField::m_modes, kDrawModes)
        .Field("colors", &EveryField::m_colors)
        .Field("sprites", &EveryField::m_sprites);
    registry.Register<Body>("Body").Field("weight", &Body::m_weight);
    registry.Register<Panel>("Panel")
        .Field("okButton", &Panel::m_okButton)
        .Field("body", &Panel::m_body)
        .Field("anyOnBody", &Panel::m_anyOnBody)
        .Field("buttons", &Panel::m_buttons)
        .Field("bodies", &Panel::m_bodies);
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("sortingOrder", &SpriteRenderer::m_sortingOrder);
}

}  // namespace engine::test
