#include "game/popups/PopupWindows.h"

#include "game/popups/Panel_Comment.h"
#include "game/popups/Panel_CommentTip.h"
#include "game/popups/Panel_Setting.h"

namespace hushvale {

void PopupWindows::Register(engine::ComponentRegistry& registry) {
    Panel_Setting::Register(registry);
    Panel_Comment::Register(registry);
    Panel_CommentTip::Register(registry);
}

}  // namespace hushvale
