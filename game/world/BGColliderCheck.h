#pragma once

#include "framework/core/SceneSingleton.h"

namespace hushvale {

// The catcher behind the build menus: while a menu is open it is shown, and a tap on it
// (beside the menu) raises GameResponse::OnClickBG and hides it again. Its tap area is
// a collider on its object, on the world's tap layer.
class BGColliderCheck final : public framework::SceneSingleton<BGColliderCheck> {
public:
    void Show();

protected:
    void OnInit() override;

private:
    void OnClick();
};

}  // namespace hushvale
