/*
 * Times the resource layer: reading a fifty-object template from JSON, instantiating it into a
 * scene, and loading a text that is already cached. The template text is generated here, and its
 * parts use a component registered with one field of each kind, including references to other
 * objects. Reading and instantiating share that registry and text, so both work on the same room.
 * A failed setup aborts the process, so no figure is reported for work that did not happen.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateReader.h"
#include "engine/resources/TextAsset.h"

namespace {

using namespace engine;

// Roughly what a prop or a list row carries: a few numbers, a text, a sprite and
// references to its neighbours.
class Part final : public Component {
public:
    int m_level = 0;
    float m_speed = 0.0f;
    std::string m_label;
    Vector3 m_offset;
    SpriteRef m_sprite;
    Handle<GameObject> m_anchor;
    Handle<Part> m_next;
};

constexpr int kGroups = 7;
constexpr int kPartsPerGroup = 6;  // 1 root + 7 groups + 42 parts = 50 objects
// Instantiated copies pile up in the scene until this many are cleared at once.
constexpr int kCopiesPerClear = 256;

ComponentRegistry& Registry() {
    static ComponentRegistry registry;
    // A static initialised by a lambda runs its body once, so the type is registered a single time
    // however many benchmarks ask for the registry.
    static const bool registered = [] {
        registry.Register<Part>("Part")
            .Field("level", &Part::m_level)
            .Field("speed", &Part::m_speed)
            .Field("label", &Part::m_label)
            .Field("offset", &Part::m_offset)
            .Field("sprite", &Part::m_sprite)
            .Field("anchor", &Part::m_anchor)
            .Field("next", &Part::m_next);
        return true;
    }();
    (void)registered;
    return registry;
}

std::string PartJson(int group, int index) {
    // Paths are relative to the part itself: part 0 points to "../Part1", and part 5, the last,
    // has no follower and points to itself with ".". The anchor climbs two levels, past the group
    // to the root, and down into Group0.
    const std::string next = index + 1 < kPartsPerGroup ? "../Part" + std::to_string(index + 1) : ".";
    return R"({"name": "Part)" + std::to_string(index) + R"(", "transform": {"position": [)" +
           std::to_string(index) + R"(, 0, 0]}, "components": [{"type": "Part", "fields": {"level": )" +
           std::to_string(group) +
           R"(, "speed": 1.5, "label": "铁门", "offset": [0, 1, 0], "sprite": {"atlas": "道具", "sprite": "1铁门1"},
           "anchor": "../../Group0", "next": ")" +
           next + R"("}}]})";
}

std::string FiftyObjectTemplate() {
    std::string groups;
    for (int group = 0; group < kGroups; ++group) {
        std::string parts;
        for (int index = 0; index < kPartsPerGroup; ++index)
            parts += (index ? "," : "") + PartJson(group, index);
        groups += std::string(group ? "," : "") + R"({"name": "Group)" + std::to_string(group) +
                  R"(", "children": [)" + parts + "]}";
    }
    return R"({"formatVersion": 1, "root": {"name": "Room", "children": [)" + groups + "]}}";
}

std::unique_ptr<Template> ReadFiftyObjectTemplate() {
    std::vector<std::string> problems;
    auto read = TemplateReader::Read("Bench/Room", FiftyObjectTemplate(), Registry(), problems);
    // Guards the figures: a field that fails to read or a changed group constant would otherwise
    // quietly time a different template. The 50 must follow kGroups and kPartsPerGroup, as 1 + 7 +
    // 7 * 6.
    if (!read || !problems.empty() || read->nodes().size() != 50) std::abort();
    return read;
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
    const std::unique_ptr<Template> room = ReadFiftyObjectTemplate();
    Engine engine;
    int copies = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Instantiator::Instantiate(*room, engine.scene()));
        // At 50 objects a copy, 256 copies leave 12,800 objects in the scene. Clearing them with
        // the timer paused bounds memory and keeps the cost of destruction out of the result.
        if (++copies == kCopiesPerClear) {
            state.PauseTiming();
            engine.scene().Unload();
            // No engine step runs in this loop, so the objects that were unloaded have to be
            // flushed by hand.
            engine.scene().FlushDestroyed();
            copies = 0;
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = static_cast<double>(room->nodes().size());
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_ReadFiftyObjectTemplate(benchmark::State& state) {
    const std::string text = FiftyObjectTemplate();
    for (auto _ : state) {
        // A fresh list for each read keeps problems from piling up across iterations.
        std::vector<std::string> problems;
        benchmark::DoNotOptimize(TemplateReader::Read("Bench/Room", text, Registry(), problems));
    }
}
BENCHMARK(BM_ReadFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_CachedSynchronousLoad(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "hv-resources-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on folder holds the real, unique path.
    if (!mkdtemp(folder.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(folder) / "Config");
    std::ofstream(std::filesystem::path(folder) / "Config" / "notes.txt") << "hello";
    {
        // The inner scope destroys the resources and the engine before the folder beneath them is
        // removed.
        Engine engine;
        Resources resources(engine, ResourcesDef{{folder}, &Registry()});
        // This untimed load checks that the file is found and fills the cache, so the timed loop
        // measures repeat loads only.
        if (!resources.Load<TextAsset>("Config/notes")) std::abort();
        for (auto _ : state) benchmark::DoNotOptimize(resources.Load<TextAsset>("Config/notes"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CachedSynchronousLoad)->Unit(benchmark::kNanosecond);

}  // namespace
