/*
 * Hands the one component registry to each popup and settings row in turn, so that their templates
 * can be built by name; this has to run before the first of those windows is shown.
 */
#include "game/popups/PopupWindows.h"

#include "game/popups/Panel_Comment.h"
#include "game/popups/Panel_CommentTip.h"
#include "game/popups/Panel_Setting.h"
#include "game/popups/SettingFullscreenRow.h"
#include "game/popups/SettingLanguageRow.h"
#include "game/popups/SettingVolumeRow.h"

namespace hushvale {

void PopupWindows::Register(engine::ComponentRegistry& registry) {
    Panel_Setting::Register(registry);
    Panel_Comment::Register(registry);
    Panel_CommentTip::Register(registry);
    SettingVolumeRow::Register(registry);
    SettingLanguageRow::Register(registry);
    SettingFullscreenRow::Register(registry);
}

}  // namespace hushvale
