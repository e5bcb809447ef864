/*
 * Supplies animation tests with an engine whose sprite lookups end in Resolve, which makes a named
 * sprite for each reference unless the test listed it as missing. Tests spawn objects, step frames
 * and read back the name on the renderer to learn which frame is showing.
 */
#include "AnimFixture.h"

#include "engine/anim/AnimationSprites.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

AnimFixture::AnimFixture() {
    AnimationSprites::For(m_engine).SetResolver([this](const SpriteRef& sprite) { return Resolve(sprite); });
}

std::shared_ptr<const AnimationLibrary> AnimFixture::Library(std::string_view json, std::string_view path) {
    std::shared_ptr<const AnimationLibrary> library = AnimationLibrary::FromJson(path, json);
    EXPECT_NE(library, nullptr) << "the library does not parse";
    return library;
}

GameObject& AnimFixture::Spawn(std::string_view name, bool withRenderer) {
    GameObject& object = m_engine.scene().CreateGameObject(std::string(name));
    if (withRenderer) object.AddComponent<SpriteRenderer>();
    return object;
}

std::string AnimFixture::Shown(const GameObject& object) {
    const SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    return renderer && renderer->sprite() ? renderer->sprite()->name : "";
}

void AnimFixture::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) m_engine.Step(seconds);
}

SpritePtr AnimFixture::Resolve(const SpriteRef& sprite) {
    // Counted before the missing check, so failed lookups show up in the counts too. The count
    // goes by sprite name alone, while made sprites are kept by atlas and name.
    ++m_lookups[sprite.sprite];
    if (m_missingSprites.contains(sprite.sprite)) return nullptr;
    // A new key starts as null and is filled below; later requests get the same sprite.
    SpritePtr& made = m_sprites[sprite.atlas + "/" + sprite.sprite];
    if (!made) made = std::make_shared<Sprite>(Sprite{.name = sprite.sprite});
    return made;
}

}  // namespace engine::test
