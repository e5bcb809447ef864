#pragma once

#include <string_view>

#include "engine/routines/Routine.h"
#include "framework/core/SceneSingleton.h"

namespace hushvale {

// The events sent once per installation (the save remembers which were sent), the launch
// event, and the play-time counter behind the one-minute event. Made at boot, after the save.
class UniqueEventMgr final : public framework::SceneSingleton<UniqueEventMgr> {
public:
    static constexpr std::string_view kStartGame = "s_user_start_game";
    static constexpr std::string_view kFirstAdFail = "s_user_first_ad_fail";
    static constexpr std::string_view kOneMinute = "s_user_1min";
    static constexpr std::string_view kTouchBed = "s_touch_bed";
    static constexpr int kOneMinuteSeconds = 60;

    // Nothing when the save already holds the name; otherwise it is added and the event sent.
    void SendUniqueEvent(std::string_view name);

protected:
    void OnInit() override;

private:
    engine::Routine CountPlayTime();
};

}  // namespace hushvale
