/*
 * Checks two wrappers around a NullRenderer: one counts draws and live textures, the other hands a
 * finished frame to a callback. Both must pass calls on while keeping their own account.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameCapture.h"
#include "engine/render/MeteredRenderer.h"
#include "engine/render/NullRenderer.h"

namespace {

engine::PixelImage Image(int width, int height) {
    engine::PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * engine::PixelImage::kBytesPerPixel, 0);
    return image;
}

TEST(MeteredRenderer, CountsTheLastWholeFramesDrawsAndTheTexturesAlive) {
    engine::NullRenderer inner;
    engine::MeteredRenderer meter(inner);
    const engine::TextureId page = meter.CreateTexture(Image(64, 32));
    const engine::TextureId target = meter.CreateRenderTarget(16, 16);
    EXPECT_EQ(meter.textureCount(), 2u);
    // The page has 2048 pixels and the target 256; at 4 bytes each that is 9216 bytes.
    EXPECT_EQ(meter.textureBytes(), (64u * 32u + 16u * 16u) * 4u);
    meter.BeginFrame({});
    for (int quad = 0; quad < 3; ++quad) meter.Draw({.texture = page});
    EXPECT_EQ(meter.lastFrameDraws(), 0u) << "a frame counts once it ended";
    meter.EndFrame();
    EXPECT_EQ(meter.lastFrameDraws(), 3u);
    EXPECT_EQ(inner.draws().size(), 3u) << "every call reaches the renderer inside";
    meter.DestroyTexture(target);
    meter.DestroyTexture(target);  // twice: counted once
    // Subtracting the target twice would leave a count of 0 and 7168 bytes instead of 1 and 8192.
    EXPECT_EQ(meter.textureCount(), 1u);
    EXPECT_EQ(meter.textureBytes(), 64u * 32u * 4u);
}

TEST(FrameCapture, HandsOverTheNextFrameOnceAndSaysWhenItCannotBeRead) {
    engine::NullRenderer inner;  // reads nothing back
    engine::FrameCapture capture(inner);
    int taken = 0;
    bool read = true;
    capture.Request([&](const engine::PixelImage* frame) {
        ++taken;
        read = frame != nullptr;
    });
    EXPECT_TRUE(capture.requested());
    capture.BeginFrame({});
    capture.EndFrame();
    capture.BeginFrame({});
    capture.EndFrame();
    // Two frames ended but the request was used up by the first. The callback still runs when
    // nothing can be read, with a null image, so the requester is not left waiting.
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(read);
    EXPECT_FALSE(capture.requested());
}

}  // namespace
