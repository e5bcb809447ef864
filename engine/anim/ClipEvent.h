#pragma once

#include <string>

namespace engine {

// A named moment of a clip ("hit"), raised each time playback enters its frame.
struct ClipEvent {
    int frame = 0;  // 0 is the clip's first frame
    std::string name;
};

}  // namespace engine
