#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/tilemap/TiledMapLoader.h"

namespace {

// Every external tileset reference reads this one, so references reach the layer code.
constexpr std::string_view kExternalTileset = R"({"name": "External", "tiles": [
    {"id": 0, "image": "Floor.svg"},
    {"id": 3, "properties": [{"name": "name", "type": "string", "value": "Door"}]}]})";

}  // namespace

// Skipped shapes warn; millions of warnings would drown the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::TiledMapLoader loader(
        [](const std::filesystem::path&) { return std::optional<std::string>(kExternalTileset); });
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::TiledMapLoader::Result result = loader.LoadBytes(bytes, "Fuzz/Level.json");
    if (!result.map && result.error.empty()) {
        __builtin_trap();  // a refused map must say why
    }
    return 0;
}
