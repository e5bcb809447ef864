#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/MetaConfigs.h"

namespace engine {
class ComponentRegistry;
class Image;
class Text;
}  // namespace engine

namespace hushvale {

// One row of the life story: a counter's icon, its title and its value from the save.
class LifeStoryItem final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    void SetItem(const OneStoryConfig& entry);
    void UpdateInfo();
    StoryType Type() const { return oneStoryConfig.mType; }
    engine::Text* Title() const { return englishKey.Get(); }
    engine::Text* Number() const { return number.Get(); }

private:
    engine::Handle<engine::Image> head;
    engine::Handle<engine::Text> englishKey;
    engine::Handle<engine::Text> number;
    OneStoryConfig oneStoryConfig;
};

}  // namespace hushvale
