#pragma once

#include <cstdint>

namespace framework {

// Which sprite atlas a sprite name is looked up in. The numbers are stored data.
enum class AtlasType : int32_t { UI = 0, 道具 = 1 };

}  // namespace framework
