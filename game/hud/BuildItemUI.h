#pragma once

#include <string>

#include "game/hud/UpLevelItemUI.h"

namespace hushvale {

class BuildPanel;

// A build entry: the prop its template names, at the level it names (below 2 reads 1);
// buying builds it on the tapped empty place.
class BuildItemUI : public UpLevelItemUI {
public:
    static void Register(engine::ComponentRegistry& registry);

    void OnClickBuy() override;

    const std::string& BuildPropName() const { return PropName; }
    void SetBuildPanel(BuildPanel* panel);

protected:
    template <class C>
    static engine::ComponentTypeBuilder<C> RegisterBuildFields(engine::ComponentTypeBuilder<C> builder) {
        RegisterFields(builder).Field("PropName", &BuildItemUI::PropName).Field("Level", &BuildItemUI::Level);
        return builder;
    }

    void OnCreated() override;
    void RefreshPanel() const;

    std::string PropName;
    int Level = 1;
    engine::Handle<BuildPanel> mBulidPanel;
};

}  // namespace hushvale
