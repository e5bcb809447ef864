#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/tilemap/Properties.h"

namespace engine {

// Checked access to the fields of one Tiled JSON file. Every failure throws TiledMapError
// as "<file>: <where>: <problem>", where `where` is the path of the field inside the file,
// such as layers[2] "Room1".data.
class TiledFields final {
public:
    explicit TiledFields(std::string fileName);

    const std::string& FileName() const { return m_fileName; }
    [[noreturn]] void Fail(std::string_view where, std::string_view problem) const;

    nlohmann::json Parse(std::string_view bytes) const;

    // `where` extended by a member name.
    static std::string Member(std::string_view where, std::string_view key);
    // `where` extended by an array position, and by the element's name when it has one.
    static std::string Element(std::string_view where, std::size_t index, std::string_view name = {});

    void RequireObject(const nlohmann::json& value, std::string_view where) const;
    const nlohmann::json& Require(const nlohmann::json& object, std::string_view key,
                                  std::string_view where) const;
    // Null when the member is absent.
    const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) const;
    const nlohmann::json& RequireArray(const nlohmann::json& object, std::string_view key,
                                       std::string_view where) const;

    std::int64_t Integer(const nlohmann::json& value, std::string_view where, std::int64_t min,
                         std::int64_t max) const;
    std::int64_t Integer(const nlohmann::json& object, std::string_view key, std::string_view where,
                         std::int64_t min, std::int64_t max) const;
    std::int64_t OptionalInteger(const nlohmann::json& object, std::string_view key, std::string_view where,
                                 std::int64_t min, std::int64_t max, std::int64_t fallback) const;
    // A finite number within +-limit.
    double Number(const nlohmann::json& object, std::string_view key, std::string_view where,
                  double limit) const;
    // As Number; absent members give the fallback.
    double OptionalNumber(const nlohmann::json& object, std::string_view key, std::string_view where,
                          double limit, double fallback) const;
    std::string Text(const nlohmann::json& object, std::string_view key, std::string_view where) const;
    std::string OptionalText(const nlohmann::json& object, std::string_view key,
                             std::string_view where) const;
    bool OptionalFlag(const nlohmann::json& object, std::string_view key, std::string_view where,
                      bool fallback) const;

    // The "properties" array of an object, if it has one.
    Properties ReadProperties(const nlohmann::json& object, std::string_view where) const;

private:
    PropertyValue ReadPropertyValue(const nlohmann::json& property, std::string_view where) const;

    std::string m_fileName;
};

}  // namespace engine
