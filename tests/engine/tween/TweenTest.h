#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

// An engine stepped on a fixed frame, one tweened object, and a plain float to animate.
class TweenTest : public ::testing::Test {
protected:
    // A power of two, so elapsed times add up exactly.
    static constexpr double kFrame = 0.125;

    void Play(double seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) m_engine.Step(kFrame);
    }
    engine::Transform& transform() { return m_object.transform(); }
    engine::TweenManager& manager() { return *engine::Tween::Manager(); }
    // Tweens m_value from where it is to `end`, bound to m_object.
    engine::TweenHandle TweenValue(float end, float seconds) {
        return engine::Tween::To(
            m_object, [this] { return m_value; }, [this](float v) { m_value = v; }, end, seconds);
    }

    engine::Engine m_engine;
    engine::GameObject& m_object = m_engine.scene().CreateGameObject("tweened");
    float m_value = 0.0f;
};
