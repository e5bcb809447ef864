/*
 * Reads one Tiled object layer into an ObjectLayer, keeping the file's order of the objects it
 * accepts. Each object is first tested for an unsupported shape, then its common fields are read,
 * and ReadShape converts its pixels through the map's frame. Unsupported shapes cost a warning and
 * the object, while malformed fields go through TiledFields and abort the whole load.
 */
#include "engine/tilemap/TiledObjectReader.h"

#include <array>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/tilemap/TiledLimits.h"

namespace engine {
namespace {

using nlohmann::json;

// Pairs the member that gives a shape away with the word that opens its warning, so a further
// skipped shape needs only another table row.
struct SkippedShape {
    std::string_view key;
    std::string_view description;
};

// Tiled marks these shapes by the presence of a member (ellipses by a true flag).
constexpr std::array kSkippedShapes{
    SkippedShape{"polygon", "polygon"},
    SkippedShape{"polyline", "polyline"},
    SkippedShape{"text", "text"},
    SkippedShape{"gid", "tile"},
};

}  // namespace

// The fields are kept by reference and must outlive the reader; the frame is copied.
TiledObjectReader::TiledObjectReader(const TiledFields& fields, TiledMapFrame frame)
    : m_fields(fields), m_frame(frame) {}

ObjectLayer TiledObjectReader::ReadLayer(const json& layer, std::string name, std::string_view where) const {
    ObjectLayer result{std::move(name), m_fields.ReadProperties(layer, where), {}};
    const json& objects = m_fields.RequireArray(layer, "objects", where);
    const std::string listWhere = TiledFields::Member(where, "objects");
    // A skipped object leaves no placeholder, so positions in the result can differ from those in
    // the file. Messages use the file's index.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (std::optional<MapObject> object =
                ReadObject(objects[index], TiledFields::Element(listWhere, index))) {
            result.objects.push_back(std::move(*object));
        }
    }
    return result;
}

std::optional<MapObject> TiledObjectReader::ReadObject(const json& object, std::string_view where) const {
    m_fields.RequireObject(object, where);
    // The shape tests come before the other fields, so a skipped object is dropped without its id,
    // name or position being checked.
    if (m_fields.OptionalFlag(object, "ellipse", where, false)) {
        Warn(where, "ellipse objects are not supported; skipped");
        return std::nullopt;
    }
    for (const SkippedShape& shape : kSkippedShapes) {
        if (m_fields.Find(object, shape.key) != nullptr) {
            Warn(where, std::string(shape.description) + " objects are not supported; skipped");
            return std::nullopt;
        }
    }
    MapObject result;
    // A missing id becomes 0, so 0 does not identify an object. The upper bound makes the cast to
    // int lossless.
    result.id = static_cast<int>(m_fields.OptionalInteger(object, "id", where, 0, INT32_MAX, 0));
    result.name = m_fields.OptionalText(object, "name", where);
    // Tiled 1.9 wrote "class"; the versions before and after write "type".
    result.type = m_fields.Find(object, "type") != nullptr ? m_fields.Text(object, "type", where)
                                                           : m_fields.OptionalText(object, "class", where);
    result.properties = m_fields.ReadProperties(object, where);
    ReadShape(object, where, result);
    if (m_fields.OptionalNumber(object, "rotation", where, TiledLimits::kMaxPixels, 0.0) != 0.0) {
        Warn(where, "object rotation is not supported; read as unrotated");
    }
    return result;
}

void TiledObjectReader::ReadShape(const json& object, std::string_view where, MapObject& result) const {
    const double x = m_fields.Number(object, "x", where, TiledLimits::kMaxPixels);
    const double y = m_fields.Number(object, "y", where, TiledLimits::kMaxPixels);
    // A point returns before the sizes are read, so any width or height it carries is ignored.
    if (m_fields.OptionalFlag(object, "point", where, false)) {
        result.shape = MapObjectShape::Point;
        result.position = m_frame.WorldPoint(x, y);
        return;
    }
    // A missing size counts as 0, so an object with neither size becomes a rectangle of zero
    // extent at its position.
    const double width = ReadSize(object, "width", where);
    const double height = ReadSize(object, "height", where);
    result.shape = MapObjectShape::Rectangle;
    // Tiled's (x, y) is the top-left corner; the world keeps the bottom-left one.
    result.position = m_frame.WorldPoint(x, y + height);
    // With 16-pixel tiles and a map 10 cells high, an object at (32, 48) sized 16 x 32 has its
    // bottom edge at pixel 80. Its position is then (2, 10 - 5) = (2, 5) and its size (1, 2).
    result.size = m_frame.WorldSize(width, height);
}

double TiledObjectReader::ReadSize(const json& object, std::string_view key, std::string_view where) const {
    const double size = m_fields.OptionalNumber(object, key, where, TiledLimits::kMaxPixels, 0.0);
    // WorldPoint and WorldSize do not check signs, so a negative size has to be stopped here,
    // before it would put the corner on the wrong side.
    if (size < 0.0) {
        m_fields.Fail(TiledFields::Member(where, key),
                      "a size may not be negative, found " + json(size).dump());
    }
    return size;
}

void TiledObjectReader::Warn(std::string_view where, std::string_view problem) const {
    Log::Warning(m_fields.FileName() + ": " + std::string(where) + ": " + std::string(problem));
}

}  // namespace engine
