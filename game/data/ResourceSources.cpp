/*
 * Wraps the engine's resources in two callables that load a text asset by path on each call and
 * return its text or its raw bytes, or nullopt when the load yields nothing.
 */
#include "game/data/ResourceSources.h"

#include <span>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace hushvale {

ConfigController::TextSource ResourceSources::Texts(engine::Engine& engine) {
    // The engine is captured by reference, so it must outlive the returned callable.
    return [&engine](std::string_view path) -> std::optional<std::string> {
        const auto text = engine::Resources::For(engine).Load<engine::TextAsset>(path);
        return text ? std::optional<std::string>(text->text()) : std::nullopt;
    };
}

LocalizationMgr::ByteSource ResourceSources::Bytes(engine::Engine& engine) {
    return [&engine](std::string_view path) -> std::optional<std::vector<std::byte>> {
        const auto asset = engine::Resources::For(engine).Load<engine::TextAsset>(path);
        if (!asset) return std::nullopt;
        const auto bytes = std::as_bytes(asset->bytes());
        // Copied out, so the result does not depend on the asset staying loaded.
        return std::vector<std::byte>(bytes.begin(), bytes.end());
    };
}

}  // namespace hushvale
