#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
}  // namespace engine

namespace hushvale {

struct PropConfig;
struct SingleProp;

// The upgrade menu's remove entry: the refund (half of what the prop's present level cost,
// rounded down) and the button that removes the prop.
class DestroyItemUI final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // `level` is the level an upgrade would reach, or the present level at the top.
    void SetItem(std::string_view propName, int level, bool isMaxLevel);
    void OnClickDestroy();

    static int Refund(int price) { return price / 2; }
    const SingleProp* ShownRecord() const { return m_singleProp; }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Text> priceCoinText;
    engine::Handle<engine::Image> priceCoinImg;
    engine::Handle<engine::Text> pricePowerText;
    engine::Handle<engine::Image> pricePowerImg;
    engine::Handle<engine::Button> clickBtn;
    const PropConfig* mPropConfig = nullptr;  // owned by ConfigController for the run
    const SingleProp* m_singleProp = nullptr;
};

}  // namespace hushvale
