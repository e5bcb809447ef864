/*
 * Derives the asset's name from its path once, at construction: "Sounds/hit.wav" becomes "hit".
 */
#include "engine/resources/Asset.h"

#include "engine/resources/ResourcePath.h"

namespace engine {

Asset::Asset(std::string_view path)
    : m_path(path), m_name(ResourcePath::WithoutExtension(ResourcePath::FileName(path))) {}

Asset::~Asset() = default;

}  // namespace engine
