#pragma once

#include "game/hud/BuildItemUI.h"

namespace hushvale {

// A build entry of a special prop: the player brings one from their stock (bought in the
// shop) and a room holds only so many (GameMain::GetBuildSpecialLimit). It shows both counts.
class BuildSpecialItemUI final : public BuildItemUI {
public:
    static void Register(engine::ComponentRegistry& registry);

    void OnClickBuy() override;
    void SetItem(std::string_view propName, int level) override;
    void RefreshState() override;

    // In the player's saved stock.
    int OwnCount() const;
    // Standing in the player's room, at any level; 0 without a room.
    int BuiltCount() const;
    int Limit() const;

protected:
    void OnCreated() override;

private:
    void RefreshCounts();

    engine::Handle<engine::Text> HaveNumberText;
    engine::Handle<engine::Text> CanBuildNumberText;
};

}  // namespace hushvale
