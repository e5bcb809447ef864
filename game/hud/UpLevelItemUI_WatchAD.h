#pragma once

#include "game/hud/UpLevelItemUI.h"

namespace hushvale {

// The door's second upgrade entry: the same next level, paid by watching a video.
class UpLevelItemUI_WatchAD final : public UpLevelItemUI {
public:
    static void Register(engine::ComponentRegistry& registry);

    void OnClickBuy() override;
    void SetItem(std::string_view propName, int level) override;
};

}  // namespace hushvale
