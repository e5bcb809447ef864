#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/AssetRef.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/SpriteRef.h"
#include "engine/resources/Template.h"

namespace engine {
class ComponentRegistry;
}

namespace engine::test {

enum class DrawMode { Simple = 0, Sliced = 1, Filled = 7 };

// One field of every kind a template can set.
class EveryField final : public Component {
public:
    int m_count = -1;
    float m_speed = -1.0f;
    bool m_on = false;
    std::string m_label = "default";
    Vector2 m_size;
    Vector3 m_offset;
    Color m_tint = Color::Black();
    DrawMode m_mode = DrawMode::Simple;
    SpriteRef m_sprite;
    AssetRef<AudioClip> m_clip;
    AssetRef<Template> m_spawn;
    std::vector<int> m_numbers;
    std::vector<std::string> m_words;
    std::vector<DrawMode> m_modes;
    std::vector<Color> m_colors;
    std::vector<SpriteRef> m_sprites;
};

// Writes "<hook> <object name>" to HookLog().
class HookRecorder : public Component {
public:
    static std::vector<std::string>& HookLog();

protected:
    void Awake() override { HookLog().push_back("Awake " + gameObject().name()); }
    void OnEnable() override { HookLog().push_back("OnEnable " + gameObject().name()); }
};

class Body final : public HookRecorder {
public:
    int m_weight = 0;
};

// Holds references and writes in Awake whether they were already set.
class Panel final : public HookRecorder {
public:
    Handle<GameObject> m_okButton;
    Handle<Body> m_body;
    Handle<Component> m_anyOnBody;
    std::vector<Handle<GameObject>> m_buttons;
    std::vector<Handle<Body>> m_bodies;
    bool m_sawReferencesInAwake = false;

protected:
    void Awake() override {
        HookRecorder::Awake();
        m_sawReferencesInAwake = m_okButton && m_body;
    }
};

// Registers EveryField as "EveryField", Body as "Body", Panel as "Panel" and a
// SpriteRenderer with an int "sortingOrder".
void RegisterTestComponents(ComponentRegistry& registry);

}  // namespace engine::test
