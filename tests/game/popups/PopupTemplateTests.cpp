/*
 * Checks the popups' data rather than their behaviour: that each window was built from its
 * template with no logged error, and that each label key has text in the localization sheet. The
 * windows are gathered into one list, and the loop searches the log and then the labels of each.
 */
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/UIManager.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"
#include "game/popups/Panel_NetError.h"
#include "game/popups/Panel_NetLoading.h"
#include "game/popups/Panel_OnlineExitGame.h"
#include "game/popups/Panel_OnlineKilledGame.h"
#include "game/popups/Panel_Pause.h"
#include "game/popups/Panel_Setting.h"
#include "game/popups/Panel_Tip.h"

namespace {

using PopupTemplateTest = popup_test::PopupTest;

TEST_F(PopupTemplateTest, EveryPopupReadsItsTemplateWholeAndEveryTextIsInTheSheet) {
    // Panel_Setting is shown rather than fetched because it is made on first use; GetWindow would
    // give null for it here. The other six already exist after boot.
    const std::vector<framework::Qir_AWindow*> popups{
        ui().GetWindow<hushvale::Panel_Pause>(),          ui().GetWindow<hushvale::Panel_Tip>(),
        ui().GetWindow<hushvale::Panel_NetError>(),       ui().GetWindow<hushvale::Panel_NetLoading>(),
        ui().GetWindow<hushvale::Panel_OnlineExitGame>(), ui().GetWindow<hushvale::Panel_OnlineKilledGame>(),
        ui().ShowWindow<hushvale::Panel_Setting>()};
    for (const framework::Qir_AWindow* popup : popups) {
        ASSERT_NE(popup, nullptr);
        // The log is matched on the class name, so this catches only errors whose message names
        // the window.
        EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, popup->className())) << popup->className();
        for (const auto* label :
             popup->gameObject().GetComponentsInChildren<hushvale::LocalizationText>(true))
            EXPECT_FALSE(hushvale::LocalizationMgr::GetString(label->keyString()).empty())
                << popup->className() << ": " << label->keyString();
    }
    // This key is a constant of the panel, and the loop looks up only the keys that labels carry,
    // so it is checked on its own.
    EXPECT_FALSE(hushvale::LocalizationMgr::GetString(hushvale::Panel_OnlineKilledGame::kRankKey).empty());
}

}  // namespace
