/*
 * Computes easing curves as plain functions of a progress between 0 and 1. EvaluateEase settles
 * both ends itself and sends what lies between through one switch. Apart from the sine curves,
 * which have direct formulas, each family follows one pattern: the out curve is the in curve
 * turned about the centre, 1 - In(1 - t), and the in-out curve plays both at half size, one after
 * the other. Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far back and elastic curves swing past their ends (the customary constants).
constexpr float kBackOvershoot = 1.70158f;
// Larger than the plain overshoot because InOutBack halves its curves. Halved, the dip is again
// about 0.1, as in InBack.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
// Periods are measured in progress, so one full wave takes 0.3 of the tween.
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;
// Expo and elastic curves run between 2^-10 and 1.
constexpr float kExpoExponent = 10.0f;

// Out-bounce: four parabolic hops, each lower than the one before.
constexpr float kBounceStrength = 7.5625f;
constexpr float kBounceSpan = 2.75f;

float InPower(float t, float power) {
    return std::pow(t, power);
}
float OutPower(float t, float power) {
    return 1.0f - std::pow(1.0f - t, power);
}
// The halves meet at 0.5. With power 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.5^2 / 2 = 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f * t, power) / 2.0f : 1.0f - std::pow(2.0f - 2.0f * t, power) / 2.0f;
}

// Starts at 2^-10, about 0.001, rather than 0, and reaches 1 at t = 1.
float InExpo(float t) {
    return std::pow(2.0f, kExpoExponent * (t - 1.0f));
}
float OutExpo(float t) {
    return 1.0f - std::pow(2.0f, -kExpoExponent * t);
}
float InOutExpo(float t) {
    return t < 0.5f ? InExpo(2.0f * t) / 2.0f : (1.0f + OutExpo(2.0f * t - 1.0f)) / 2.0f;
}

// Needs t within -1..1, or the square root gets a negative number and gives NaN.
float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
    return t < 0.5f ? InCirc(2.0f * t) / 2.0f : (1.0f + OutCirc(2.0f * t - 1.0f)) / 2.0f;
}

// Negative until t passes overshoot / (overshoot + 1), about 0.63 for kBackOvershoot, which is the
// pull backwards. At t = 0.5 it gives about -0.088.
float InBack(float t, float overshoot) {
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}
float OutBack(float t, float overshoot) {
    return 1.0f - InBack(1.0f - t, overshoot);
}
float InOutBack(float t) {
    return t < 0.5f ? InBack(2.0f * t, kInOutBackOvershoot) / 2.0f
                    : (1.0f + OutBack(2.0f * t - 1.0f, kInOutBackOvershoot)) / 2.0f;
}

// A sine wave of the given period under an exponential envelope.
float InElastic(float t, float period) {
    // The quarter period puts the sine at -1 when t is 1, so the negated product ends at exactly
    // the envelope's 1 apart from rounding.
    const float phaseShift = period / 4.0f;
    return -InExpo(t) * std::sin((t - 1.0f - phaseShift) * 2.0f * kPi / period);
}
float OutElastic(float t, float period) {
    return 1.0f - InElastic(1.0f - t, period);
}
float InOutElastic(float t) {
    return t < 0.5f ? InElastic(2.0f * t, kInOutElasticPeriod) / 2.0f
                    : (1.0f + OutElastic(2.0f * t - 1.0f, kInOutElasticPeriod)) / 2.0f;
}

float OutBounce(float t) {
    // A parabola whose lowest point is floor, at x = centre.
    auto hop = [](float x, float centre, float floor) {
        return kBounceStrength * (x - centre) * (x - centre) + floor;
    };
    // The strength is the span squared, so every hop is back at 1 at its borders and the pieces
    // join. The first reaches 2.75^2 / 2.75^2 = 1 at t = 1 / 2.75; the second starts half a span
    // unit from its centre, at 0.5^2 + 0.75 = 1.
    if (t < 1.0f / kBounceSpan)
        return hop(t, 0.0f, 0.0f);
    if (t < 2.0f / kBounceSpan)
        return hop(t, 1.5f / kBounceSpan, 0.75f);
    if (t < 2.5f / kBounceSpan)
        return hop(t, 2.25f / kBounceSpan, 0.9375f);
    // The last hop ends at t = 1 with 0.125^2 + 0.984375 = 1.
    return hop(t, 2.625f / kBounceSpan, 0.984375f);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? InBounce(2.0f * t) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

constexpr float kQuad = 2.0f;
constexpr float kCubic = 3.0f;
constexpr float kQuart = 4.0f;
constexpr float kQuint = 5.0f;

// Every enumerator has a case and there is no default, so a compiler can warn about a new curve
// left out. The return after the switch serves only values outside the enum, which behave as
// linear.
float EvaluateCurve(Ease ease, float t) {
    // clang-format off: a table reads better than two lines per case
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * kPi)) / 2.0f;
        case Ease::InQuad:
            return InPower(t, kQuad);
        case Ease::OutQuad:
            return OutPower(t, kQuad);
        case Ease::InOutQuad:
            return InOutPower(t, kQuad);
        case Ease::InCubic:
            return InPower(t, kCubic);
        case Ease::OutCubic:
            return OutPower(t, kCubic);
        case Ease::InOutCubic:
            return InOutPower(t, kCubic);
        case Ease::InQuart:
            return InPower(t, kQuart);
        case Ease::OutQuart:
            return OutPower(t, kQuart);
        case Ease::InOutQuart:
            return InOutPower(t, kQuart);
        case Ease::InQuint:
            return InPower(t, kQuint);
        case Ease::OutQuint:
            return OutPower(t, kQuint);
        case Ease::InOutQuint:
            return InOutPower(t, kQuint);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InBack:
            return InBack(t, kBackOvershoot);
        case Ease::OutBack:
            return OutBack(t, kBackOvershoot);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // clang-format on
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float progress) {
    // The formulas miss their ends by a rounding error (expo never reaches 0).
    if (progress <= 0.0f)
        return 0.0f;
    if (progress >= 1.0f)
        return 1.0f;
    // Only progress strictly inside the range gets here from ordinary numbers, which keeps the
    // circular curves' square roots valid.
    return EvaluateCurve(ease, progress);
}

}  // namespace engine
