#pragma once

#include <string>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/resources/SpriteRef.h"

namespace engine {

// One value of a data field as read from a template: enumerations as their number,
// asset references as their path. References to objects are kept apart, as paths.
using FieldScalar = std::variant<int, float, bool, std::string, Vector2, Vector3, Color, SpriteRef>;

}  // namespace engine
