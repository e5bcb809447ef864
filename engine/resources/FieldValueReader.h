#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

#include "engine/resources/FieldValue.h"

namespace engine {

class FieldBinding;

// Turns one JSON value into a value of a data field (one list item for a list), or
// says what was expected: "expected a number".
class FieldValueReader final {
public:
    FieldValueReader() = delete;

    static std::optional<FieldScalar> Read(const nlohmann::json& value, const FieldBinding& field,
                                           std::string& problem);
    // [x, y, z] for the transform and Vector3 fields.
    static std::optional<Vector3> ReadVector3(const nlohmann::json& value, std::string& problem);
};

}  // namespace engine
