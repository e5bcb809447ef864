#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hushvale {

// A page of the shop, shown by its tab (paired by name: the page's name contains the tab's).
class ShopPanelParent : public engine::Component {
public:
    // Shows or hides the page; a page opened refreshes its cards.
    void Show(bool open) {
        gameObject().SetActive(open);
        if (open) RefreshState();
    }
    virtual void RefreshState() = 0;
};

}  // namespace hushvale
