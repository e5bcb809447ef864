#pragma once

namespace hushvale {

class BaseCharactor;
class BuildController;
class RoomController;

// The player's survivor, its room and that room's build rules, each null until there is one.
class PlayerRoom final {
public:
    PlayerRoom() = delete;

    static BaseCharactor* Survivor();
    static RoomController* Room();
    static BuildController* Builder();
};

}  // namespace hushvale
