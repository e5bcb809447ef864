// Feeds arbitrary text to the template reader and instantiates whatever it accepts,
// so the reference resolution and the instantiator see hostile trees too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/TemplateReader.h"

namespace {

enum class Shape { Round, Square };

// Gathers numbers, text, vectors, a colour, an enum, asset references and object handles, some of
// them also as lists, so that one component type leads a template through many different field
// conversions.
class Holder final : public engine::Component {
public:
    int m_count = 0;
    float m_speed = 0.0f;
    bool m_on = false;
    std::string m_label;
    engine::Vector2 m_size;
    engine::Vector3 m_offset;
    engine::Color m_tint;
    Shape m_shape = Shape::Round;
    engine::SpriteRef m_sprite;
    engine::AssetRef<engine::Template> m_spawn;
    std::vector<int> m_numbers;
    std::vector<Shape> m_shapes;
    engine::Handle<engine::GameObject> m_target;
    // Refers to Holder's own type, so two holders can point at each other.
    engine::Handle<Holder> m_peer;
    engine::Handle<engine::Component> m_any;
    std::vector<engine::Handle<engine::GameObject>> m_targets;
    std::vector<engine::Handle<Holder>> m_peers;
};

// A component without fields. It does not fit the Holder handles but does fit m_any, which gives
// references both a mismatching and a matching target.
class Marker final : public engine::Component {};

// The names a template may use for Shape; the single field and the list field share this table.
constexpr engine::EnumMember<Shape> kShapes[] = {{"Round", Shape::Round}, {"Square", Shape::Square}};

// Builds a registry of its own on first use and returns the same one afterwards, so registration
// is paid for once and not per input. The lambda uses the static registry, which therefore has to
// be declared before it.
engine::ComponentRegistry& Registry() {
    static engine::ComponentRegistry registry;
    static const bool registered = [] {
        registry.Register<Holder>("Holder")
            .Field("count", &Holder::m_count)
            .Field("speed", &Holder::m_speed)
            .Field("on", &Holder::m_on)
            .Field("label", &Holder::m_label)
            .Field("size", &Holder::m_size)
            .Field("offset", &Holder::m_offset)
            .Field("tint", &Holder::m_tint)
            .Field("shape", &Holder::m_shape, kShapes)
            .Field("sprite", &Holder::m_sprite)
            .Field("spawn", &Holder::m_spawn)
            .Field("numbers", &Holder::m_numbers)
            .Field("shapes", &Holder::m_shapes, kShapes)
            .Field("target", &Holder::m_target)
            .Field("peer", &Holder::m_peer)
            .Field("any", &Holder::m_any)
            .Field("targets", &Holder::m_targets)
            .Field("peers", &Holder::m_peers);
        registry.Register<Marker>("Marker");
        return true;
    }();
    (void)registered;
    return registry;
}

engine::Engine& TheEngine() {
    static engine::Engine* engine = [] {
        // Logging to stderr is switched off before the engine is constructed, so its start-up is
        // silent too.
        engine::Log::SetStderrEnabled(false);
        return new engine::Engine();  // lives for the whole run
    }();
    return *engine;
}

}  // namespace

// The entry point libFuzzer calls once per input. Findings show up as crashes or sanitizer
// reports, not through the return value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    auto read = engine::TemplateReader::Read("Fuzz/template", text, Registry(), problems);
    // Refusing the text is a normal outcome, so the collected problems are dropped and the engine
    // is not touched.
    if (!read) return 0;
    engine::Engine& engine = TheEngine();
    engine::GameObject* root = engine::Instantiator::Instantiate(*read, engine.scene());
    // Cloning the new tree sends the same fields through the copying path as well.
    engine::Instantiator::Clone(*root, {nullptr, &Registry()});
    // The engine and its scene are shared by all inputs. Unloading and then flushing the destroyed
    // objects keeps one input's tree from piling up in memory or affecting the next.
    engine.scene().Unload();
    engine.scene().FlushDestroyed();
    return 0;
}
