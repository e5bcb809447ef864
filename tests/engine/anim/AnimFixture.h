#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine::test {

// A headless engine (no renderer at all), an error log to read, and sprites made up on
// demand from their names, so a test can read which frame is on show.
class AnimFixture : public ::testing::Test {
protected:
    AnimFixture();

    // Parsed from JSON text; the test fails when it does not parse.
    std::shared_ptr<const AnimationLibrary> Library(std::string_view json,
                                                    std::string_view path = "Anim/Test");
    // With a SpriteRenderer unless asked otherwise.
    GameObject& Spawn(std::string_view name, bool withRenderer = true);
    // The name of the sprite on the object's renderer, "" for none.
    static std::string Shown(const GameObject& object);

    void Frames(int count, double seconds);
    // Sprites the resolver answers null for.
    std::set<std::string> m_missingSprites;
    // How often each sprite name was looked up.
    std::map<std::string, int> m_lookups;

    CapturingLogSink m_log;
    Engine m_engine;

private:
    SpritePtr Resolve(const SpriteRef& sprite);

    std::map<std::string, SpritePtr> m_sprites;
};

}  // namespace engine::test
