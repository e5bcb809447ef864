#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/tilemap/ObjectLayer.h"
#include "engine/tilemap/TiledFields.h"
#include "engine/tilemap/TiledMapFrame.h"

namespace engine {

// Reads a Tiled object layer, converting positions to world units with y up.
class TiledObjectReader final {
public:
    TiledObjectReader(const TiledFields& fields, TiledMapFrame frame);

    ObjectLayer ReadLayer(const nlohmann::json& layer, std::string name, std::string_view where) const;

private:
    // Nothing for shapes that are skipped.
    std::optional<MapObject> ReadObject(const nlohmann::json& object, std::string_view where) const;
    void ReadShape(const nlohmann::json& object, std::string_view where, MapObject& result) const;
    double ReadSize(const nlohmann::json& object, std::string_view key, std::string_view where) const;
    void Warn(std::string_view where, std::string_view problem) const;

    const TiledFields& m_fields;
    TiledMapFrame m_frame;
};

}  // namespace engine
