/*
 * Checks the easing curves through EvaluateEase, which maps progress 0..1 to an eased value. One
 * test holds the exact end points, one compares chosen values, and one uses the symmetry within
 * each family, so that a wrong curve shows up even where no value is listed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

constexpr float kTolerance = 1e-5f;

// Walks the enum by number, so the values from Linear to InOutBounce must have no gaps, and an
// ease placed outside that range would be missed.
std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        eases.push_back(static_cast<Ease>(e));
    }
    return eases;
}

// Each family as {in, out, in-out}.
const std::vector<std::vector<Ease>> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    // Linear plus ten families of three makes 31. A new ease without a family entry fails here.
    ASSERT_EQ(AllEases().size(), 1 + 3 * kFamilies.size());
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared without tolerance, so that a finished tween lands on its end value and not just
        // near it.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, KnownMidValues) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // For example, InOutCubic at 0.25 is 4 x 0.25^3 = 0.0625, and InExpo at 0.5 is 2^(5 - 10) =
    // 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},      // dips below the start
        {Ease::OutElastic, 0.5f, 1.015625f},    // rings past the end
        {Ease::OutBounce, 0.5f, 0.765625f},     // on the second hop
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // touches the floor after the first fall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.progress), c.expected, kTolerance);
    }
}

TEST(EaseTest, OutMirrorsInAndInOutIsSymmetricAboutTheMiddle) {
    const float samples[] = {0.1f, 0.3f, 0.45f, 0.7f, 0.9f};
    for (const std::vector<Ease>& family : kFamilies) {
        const Ease in = family[0], out = family[1], inOut = family[2];
        SCOPED_TRACE(static_cast<int>(in));
        EXPECT_NEAR(EvaluateEase(inOut, 0.5f), 0.5f, kTolerance);
        for (float t : samples) {
            // For the quadratic pair at 0.3, out is 0.51 and in at 0.7 is 0.49, which add up to 1.
            EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), kTolerance);
            EXPECT_NEAR(EvaluateEase(inOut, t), 1.0f - EvaluateEase(inOut, 1.0f - t), kTolerance);
        }
    }
}

}  // namespace
