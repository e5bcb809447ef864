#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class RectTransform;
}  // namespace engine

namespace hushvale {

class BuildItemUI;

// One category of the build menu: the build entries under it. Shown, it gives the menu
// root the height it needs and refreshes its entries.
class BuildPanel final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    void Show(bool open);
    void RefreshState();
    void SetParentRoot(engine::RectTransform* root);

    bool IsShown() const;
    const std::vector<engine::Handle<BuildItemUI>>& Items() const { return mBuildItemList; }

protected:
    void Awake() override;

private:
    int BGHeight = 0;
    engine::Handle<engine::RectTransform> parentRoot;
    std::vector<engine::Handle<BuildItemUI>> mBuildItemList;
};

}  // namespace hushvale
