#pragma once

namespace hushvale {

class BaseCharactor;
class RoomController;

// The coins and power of a room are those of the survivor asleep in its bed: producers
// fill that purse and building spends it.
class RoomPurse final {
public:
    RoomPurse() = delete;

    // Null without a survivor, or for a room taken by something that is no survivor.
    static BaseCharactor* Of(const RoomController* room);
    // The match screen hears of the local player's purse after every payout tick.
    static void ReportIfMine(const RoomController* room);
};

}  // namespace hushvale
