#pragma once

namespace framework {

// When QirMusicMgr plays the sound requests of a frame.
enum class PlayMode {
    Immediate = 0,   // at the request
    EveryFrame = 1,  // in the manager's next update
    AfterFrame = 2,  // at the end of the frame
};

}  // namespace framework
