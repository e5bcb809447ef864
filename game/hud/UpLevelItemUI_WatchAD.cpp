/*
 * Reuses the plain buy entry and changes two things: a note under the description, and a click
 * that plays a rewarded video before asking the HUD for the upgrade.
 */
#include "game/hud/UpLevelItemUI_WatchAD.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/PropConfig.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/PropInfoText.h"
#include "game/hud/RewardedVideo.h"

namespace hushvale {
namespace {

constexpr std::string_view kOnceNote = "Only one chance to use it! ! !";

}  // namespace

void UpLevelItemUI_WatchAD::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<UpLevelItemUI_WatchAD>("UpLevelItemUI_WatchAD"));
}

void UpLevelItemUI_WatchAD::SetItem(std::string_view propName, int level) {
    UpLevelItemUI::SetItem(propName, level);
    // Builds the description afresh instead of adding to the shown text, so repeated calls do not
    // pile up notes.
    if (mPropConfig && m_singleProp)
        SetDescription(PropInfoText::Description(*mPropConfig, *m_singleProp) + "\n" +
                       LocalizationMgr::GetString(kOnceNote));
}

void UpLevelItemUI_WatchAD::OnClickBuy() {
    if (!mPropConfig) return;
    // The entry may be gone when the video ends, so the callback goes through a handle. The prop
    // is fixed at the click: refilling the entry meanwhile does not change what is upgraded.
    const engine::Handle<UpLevelItemUI_WatchAD> self(this);
    RewardedVideo::Watch(AdVideoSceneName::升级门, [self, propName = mPropConfig->Key()] {
        const UpLevelItemUI_WatchAD* item = self.Get();
        if (Panel_Game* hud = item ? item->Hud() : nullptr) hud->OnClickUpgradeItem(propName, true);
    });
}

}  // namespace hushvale
