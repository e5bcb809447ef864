#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace hushvale {

class DestroyItemUI;
class UpLevelItemUI;
class UpLevelItemUI_WatchAD;

// The upgrade menu of a tapped prop: its next level (the door also for a video), and for
// every prop but the door and the bed a remove entry. At the top level only removing is left.
class UpLevelPanel final : public engine::Component {
public:
    static constexpr float kBaseHeight = 500.0f;
    static constexpr float kEntryHeight = 200.0f;

    static void Register(engine::ComponentRegistry& registry);

    // `level` is the level to reach, or the present level at the top.
    void SetItem(std::string_view propName, int level, bool isMaxLevel);
    void RefreshState();

    UpLevelItemUI* UpgradeEntry() const;
    UpLevelItemUI_WatchAD* VideoEntry() const;
    DestroyItemUI* DestroyEntry() const;
    // The menu root's height for that many entries shown: 700, 900, 1100.
    static float HeightFor(int shownEntries) { return kBaseHeight + kEntryHeight * shownEntries; }

private:
    struct Entries {
        bool upgrade = false;
        bool video = false;
        bool destroy = false;
        int Count() const { return upgrade + video + destroy; }
    };

    void ShowNextLevel(std::string_view propName, int level);
    void ShowTopLevel(std::string_view propName, int level);
    Entries Show(const Entries& wanted);
    static Entries NextLevelEntries(std::string_view propName);

    engine::Handle<engine::RectTransform> parentRect;
    engine::Handle<UpLevelItemUI> mUpLevelItemUI;
    engine::Handle<UpLevelItemUI_WatchAD> mUpLevelItemUI_AD;
    engine::Handle<DestroyItemUI> mDestroyItemUI;
    engine::Handle<engine::GameObject> mTitle;
    engine::Handle<engine::Text> propNameText;
    engine::Handle<engine::Text> propDes;
};

}  // namespace hushvale
