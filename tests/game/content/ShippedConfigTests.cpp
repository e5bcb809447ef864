// The shipped configuration loads cleanly and every name in it points at something
// that is shipped: a prop, a sprite of the atlases, a text of the sheet, a ghost look.

#include <set>
#include <string>
#include <vector>

#include "ConfigReferences.h"
#include "ShippedConfigTest.h"

namespace {

using Kind = ConfigReferences::Kind;

TEST_F(ShippedConfigTest, EveryAssetLoadsWithoutAProblemLine) {
    EXPECT_TRUE(Config().Problems().empty()) << Lines(Config().Problems());
    // The loader tolerates these two being absent; the game does not want that.
    EXPECT_NE(Config().config2, nullptr);
    EXPECT_NE(Config().lifeStoryConfig, nullptr);
}

TEST_F(ShippedConfigTest, EveryNameResolves) {
    std::vector<std::string> problems;
    const std::set<std::string> props = ShippedContent::AtlasSprites("道具", problems);
    const std::set<std::string> ui = ShippedContent::AtlasSprites("MainUI", problems);
    const std::set<std::string> texts = ShippedContent::TextKeys(problems);
    ASSERT_TRUE(problems.empty()) << Lines(problems);
    ASSERT_FALSE(props.empty());
    ASSERT_FALSE(ui.empty());
    ASSERT_FALSE(texts.empty());

    std::set<std::string> ghostLooks;
    for (const auto& look : Config().GetAllGhostCharactors()) ghostLooks.insert(std::to_string(look.ID));

    const auto resolves = [&](const ConfigReferences::Reference& ref) {
        switch (ref.kind) {
            case Kind::PropKey: {
                const hushvale::PropConfig* prop = Config().GetPropConfig(ref.name);
                return prop && (ref.level == 0 || prop->GetLevel(ref.level));
            }
            // Props and bullets are drawn from the props atlas.
            case Kind::PropSprite: return props.contains(ref.name);
            case Kind::Sprite: return props.contains(ref.name) || ui.contains(ref.name);
            case Kind::Text: return texts.contains(ref.name);
            case Kind::GhostLook: return ghostLooks.contains(ref.name);
        }
        return false;
    };
    static const char* const kKindNames[] = {"prop", "prop sprite", "sprite", "text", "ghost look"};

    const std::vector<ConfigReferences::Reference> references = ConfigReferences::Collect(Config());
    ASSERT_FALSE(references.empty());
    for (const auto& ref : references) {
        if (resolves(ref)) continue;
        std::string what = std::string(kKindNames[static_cast<int>(ref.kind)]) + " \"" + ref.name + "\"";
        if (ref.level > 0) what += " at level " + std::to_string(ref.level);
        problems.push_back(ref.where + ": no " + what);
    }
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

}  // namespace
