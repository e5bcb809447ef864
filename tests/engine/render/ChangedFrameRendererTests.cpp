/*
 * Checks a wrapper that passes a frame to the renderer inside only when it differs from the one
 * before. Frame() issues a whole frame that varies by quad position and clip, and the counters of
 * the inner NullRenderer show what came through.
 */
#include <gtest/gtest.h>

#include "engine/render/ChangedFrameRenderer.h"
#include "engine/render/NullRenderer.h"

namespace {

using engine::ChangedFrameRenderer;
using engine::QuadDraw;

class ChangedFrameTest : public ::testing::Test {
protected:
    QuadDraw Quad(float x) {
        QuadDraw quad;
        quad.texture = texture;
        quad.corners[0] = {x, 0.0f};
        quad.corners[1] = {x + 10.0f, 0.0f};
        quad.corners[2] = {x + 10.0f, 10.0f};
        quad.corners[3] = {x, 10.0f};
        return quad;
    }
    void Frame(float x, std::optional<engine::RectInt> clip = {}) {
        screen.BeginFrame(engine::Color::Black());
        screen.SetClip(clip);
        screen.Draw(Quad(x));
        screen.EndFrame();
    }

    // Declared first because the wrapper refers to it; the texture comes last because its
    // initializer calls the wrapper.
    engine::NullRenderer inner;
    ChangedFrameRenderer screen{inner};
    engine::TextureId texture = screen.CreateRenderTarget(4, 4);
};

TEST_F(ChangedFrameTest, AFrameLikeTheLastIsNotDrawnAgain) {
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(inner.framesEnded(), 1u);
    EXPECT_EQ(screen.skippedFrames(), 1u);
}

TEST_F(ChangedFrameTest, AnyChangeGoesThroughWithEveryCallInOrder) {
    Frame(1.0f);
    Frame(2.0f);
    Frame(2.0f, engine::RectInt{0, 0, 5, 5});
    ASSERT_EQ(inner.framesEnded(), 3u);
    // Three frames of one quad each leave a single draw, since the inner renderer's list covers
    // only the latest frame.
    ASSERT_EQ(inner.draws().size(), 1u);
    EXPECT_FLOAT_EQ(inner.draws()[0].quad.corners[0].x, 2.0f);
    ASSERT_TRUE(inner.draws()[0].clip);
    EXPECT_EQ(inner.draws()[0].clip->width, 5);
}

TEST_F(ChangedFrameTest, AnUncoveredWindowIsDrawnAgain) {
    Frame(1.0f);
    // Without this call the second, identical frame would be skipped.
    screen.Invalidate();
    Frame(1.0f);
    EXPECT_EQ(inner.framesEnded(), 2u);
}

TEST_F(ChangedFrameTest, ATextureLetGoDuringAFrameOutlivesItsDraws) {
    screen.BeginFrame(engine::Color::Black());
    screen.Draw(Quad(1.0f));
    screen.DestroyTexture(texture);
    // The destruction must wait for EndFrame, when the draws that use the texture have reached the
    // inner renderer.
    EXPECT_TRUE(inner.IsLive(texture));
    screen.EndFrame();
    ASSERT_EQ(inner.draws().size(), 1u);
    EXPECT_EQ(inner.draws()[0].quad.texture, texture);
    EXPECT_FALSE(inner.IsLive(texture));
}

}  // namespace
