/*
 * Reports the launch when the manager starts and counts play time in the save, second by second,
 * until the one-minute event is due. The save's record of sent names keeps a unique event from
 * going out twice.
 */
#include "game/services/UniqueEventMgr.h"

#include "engine/routines/Wait.h"
#include "game/data/GameData.h"
#include "game/menus/MenuServices.h"
#include "game/services/SDK_ThirdPart.h"

namespace hushvale {
namespace {

constexpr float kOneSecond = 1.0f;

void SendWithParams(std::string_view name) {
    EventParams params;
    SDK_ThirdPart::SendEvent(name, &params);
}

}  // namespace

void UniqueEventMgr::OnInit() {
    SendWithParams(kStartGame);
    const GameData* data = MenuServices::SaveData();
    // A save that already holds 60 seconds or more starts no counter.
    if (data && data->playTime < kOneMinuteSeconds) StartRoutine(CountPlayTime());
}

void UniqueEventMgr::SendUniqueEvent(std::string_view name) {
    GameData* data = MenuServices::SaveData();
    // Without a save nothing is sent, as the name could not be recorded.
    if (!data || data->IsContainOneTimeEvent(name)) return;
    data->AddOneTimeEvent(name);
    SendWithParams(name);
}

// Game time: a paused match is not play.
engine::Routine UniqueEventMgr::CountPlayTime() {
    for (;;) {
        co_yield engine::Wait::Seconds(kOneSecond);
        GameData* data = MenuServices::SaveData();
        if (!data) co_return;
        // A negative stored time counts as none, so the first second makes it 1.
        data->playTime = data->playTime < 0 ? 1 : data->playTime + 1;
        if (data->playTime >= kOneMinuteSeconds) {
            SendUniqueEvent(kOneMinute);
            co_return;
        }
    }
}

}  // namespace hushvale
