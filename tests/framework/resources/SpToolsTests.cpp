/*
 * Checks the lookup of sprites in atlases that are loaded when first asked for, and a component
 * that hands out the textures its template lists. The sprite tests need only an atlas description
 * on disk. The texture test writes real images and builds its own resources object, because the
 * fixture's has no component registry.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "ResourceMgrFixture.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Template.h"
#include "framework/resources/QirResMgr.h"
#include "framework/resources/QirTextureHandle.h"
#include "framework/resources/SpTools.h"

namespace framework::test {
namespace {

using SpToolsTest = ResourceMgrFixture;

// The page image it names is not written by the tests: finding a sprite takes the description
// alone.
constexpr const char* kExtraAtlas = R"({"version": 1, "pixelsPerUnit": 100, "pages": ["Extra_0.png"],
  "sprites": [{"name": "icon_star", "page": 0, "x": 2, "y": 2, "w": 96, "h": 96}]})";

TEST_F(SpToolsTest, FindsASpriteInAnAtlasLoadedOnDemand) {
    Write("UI/Atlas/Extra.json", kExtraAtlas);
    EXPECT_EQ(SpTools::GetSprite("icon_star", "Extra"), (engine::SpriteRef{"Extra", "icon_star"}));
    EXPECT_EQ(SpTools::GetSprite("icon_moon", "Extra"), std::nullopt);
    EXPECT_EQ(SpTools::GetSprite("icon_star", "Missing"), std::nullopt);
    EXPECT_EQ(SpTools::GetSprite("", "Extra"), std::nullopt);
    EXPECT_EQ(SpTools::GetSprite("icon_star", ""), std::nullopt);
}

TEST_F(SpToolsTest, AnUnloadedAtlasIsLoadedAgain) {
    Write("UI/Atlas/Extra.json", kExtraAtlas);
    ASSERT_TRUE(SpTools::GetSprite("icon_star", "Extra"));
    Write("UI/Atlas/Extra.json", R"({"version": 1, "pages": [], "sprites": [{"name": "icon_moon"}]})");
    // The atlas can be held by the manager and by the engine, so both are emptied before the
    // changed file is looked up.
    QirResMgr::Instance()->Clear();
    resources().UnloadAll();
    EXPECT_TRUE(SpTools::GetSprite("icon_moon", "Extra"));
    // The old sprite must be gone too, which shows that the atlas was replaced and not merged.
    EXPECT_FALSE(SpTools::GetSprite("icon_star", "Extra"));
}

// Encodes a single pixel in memory. The 1024 bytes are only room to write in; the stream position
// after saving gives the true length. The 0 passed to the save call keeps the stream open so that
// its position can still be read.
std::string TinyPng() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    std::string buffer(1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, stream, 0);
    buffer.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return buffer;
}

TEST_F(SpToolsTest, ATextureHandleHandsOutTheTexturesItsTemplateLists) {
    engine::ComponentRegistry registry;
    QirTextureHandle::Register(registry);
    engine::ResourcesDef def;
    def.root.folder = (Assets() / "Resources").string();
    // The registry turns the type name in the template into a component. Only its address is
    // stored, so it is declared ahead of the resources object and outlives it.
    def.registry = &registry;
    Write("UI/bg.png", TinyPng());
    Write("UI/fg.png", TinyPng());
    Write("UI/Prefabs/Backdrop.json", R"({"formatVersion": 1, "root": {"components": [
        {"type": "QirTextureHandle", "fields": {"textures": ["UI/bg", "UI/fg"]}}]}})");
    engine::Resources withRegistry(engine(), def);
    auto source = withRegistry.Load<engine::Template>("UI/Prefabs/Backdrop");
    ASSERT_NE(source, nullptr);
    auto* handle =
        engine::Instantiator::Instantiate(*source, engine().scene())->GetComponent<QirTextureHandle>();
    ASSERT_NE(handle, nullptr);
    auto fg = handle->GetTexture("fg");
    ASSERT_NE(fg, nullptr);
    // A texture goes by the last part of its path, so "UI/fg" is asked for as "fg".
    EXPECT_EQ(fg->name(), "fg");
    EXPECT_EQ(handle->GetTexture("fg"), fg);
    EXPECT_EQ(handle->GetTexture("none"), nullptr);
}

}  // namespace
}  // namespace framework::test
