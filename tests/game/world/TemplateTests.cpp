/*
 * Checks that the resources the rooms depend on can be loaded: templates by path, sprites by name
 * and atlas, and the finished door with its effect parts. The base fixture boots the world and its
 * atlases first, and building a room registers the components that templates refer to. Problems
 * show up as null results or as lines in the captured error log, so the template test looks at
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"
#include "game/world/WorldSprites.h"

namespace world_test {
namespace {

using hushvale::AtlasType;

class TemplateTest : public WorldTest {};

TEST_F(TemplateTest, TheRoomTemplatesReadWithoutAProblem) {
    BuildRoom(XDoorRoom());  // registers the world's components
    for (const char* path : {"Props/1铁门1", "Props/1默认小床", "Props/进入"}) {
        // Load before reading the log: the load is what would write an error with this path. A
        // template can also come back non-null and still have logged a problem.
        EXPECT_NE(engine::Resources::For(m_engine).Load<engine::Template>(path), nullptr) << path;
        EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, path)) << path;
    }
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "template sprite"));
}

TEST_F(TemplateTest, EverySpriteTheRoomsShowIsInItsAtlas) {
    // Each name is paired with the atlas it is looked up in, so a sprite that moves to the other
    // atlas fails here too.
    const std::pair<const char*, AtlasType> sprites[] = {
        {"选中3", AtlasType::道具},    {"选中4", AtlasType::道具},  {"进入", AtlasType::道具},
        {"维修扳手", AtlasType::道具}, {"门护盾", AtlasType::道具}, {"门冰冻", AtlasType::道具},
        {"门倒刺", AtlasType::道具},   {"开门", AtlasType::UI},     {"关门", AtlasType::UI},
        {"向上箭头", AtlasType::UI},
    };
    for (const auto& [name, atlas] : sprites)
        EXPECT_NE(hushvale::WorldSprites::Get(name, atlas), nullptr) << name;
}

TEST_F(TemplateTest, TheDoorComesWithItsPictureAndItsHiddenParts) {
    RoomController& room = BuildRoom(XDoorRoom());
    // The cast relies on the door's template carrying a DoorPropObj.
    auto& door = static_cast<hushvale::DoorPropObj&>(*room.DoorObj());
    EXPECT_EQ(door.gameObject().name(), "1铁门1(Clone)");
    EXPECT_EQ(door.DefaultSpriteRender()->sprite()->name, "1铁门1");
    const engine::Transform& parts = door.transform();
    for (const char* part : {"Repair", "Hood", "Ice", "AntiHurt"}) {
        const engine::Transform* child = parts.Find(part);
        // Stops the test here, since the next checks dereference the child.
        ASSERT_NE(child, nullptr) << part;
        // The parts start hidden but already have their picture, so switching one on needs no
        // further loading.
        EXPECT_FALSE(child->gameObject().activeSelf()) << part;
        EXPECT_NE(child->gameObject().GetComponent<engine::SpriteRenderer>()->sprite(), nullptr) << part;
    }
    EXPECT_EQ(parts.Find("Repair")->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(), 20);

    // The shield is given a duration of one second, while the other two are switched by a flag.
    door.Shield(1.0f);
    door.SetSlow(true);
    door.SetAntiHurt(true);
    EXPECT_TRUE(parts.Find("Hood")->gameObject().activeSelf());
    EXPECT_TRUE(parts.Find("Ice")->gameObject().activeSelf());
    EXPECT_TRUE(parts.Find("AntiHurt")->gameObject().activeSelf());
    // A little more than the shield's second, so the hood must have gone out by itself.
    Seconds(1.1);
    EXPECT_FALSE(parts.Find("Hood")->gameObject().activeSelf());
}

}  // namespace
}  // namespace world_test
