/*
 * Turns a source's volume, distance and direction into one volume and one pan, with spatialBlend
 * fading between flat and positioned sound.
 */
#include "engine/audio/AudioMix.h"

#include <algorithm>

namespace engine {
namespace {

float Rolloff(float distance, float minDistance, float maxDistance) {
    // Together the two range checks keep the division from a zero span: with equal limits, one of
    // them always returns first.
    if (distance <= minDistance)
        return 1.0f;
    if (distance >= maxDistance)
        return 0.0f;
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

}  // namespace

AudioMix AudioMix::Compute(const AudioMixInput& input, std::optional<Vector3> listener) {
    const float volume = std::clamp(input.volume, 0.0f, 1.0f);
    const float blend = std::clamp(input.spatialBlend, 0.0f, 1.0f);
    if (!listener || blend == 0.0f)
        return {volume, 0.0f};
    const Vector3 offset = input.position - *listener;
    const float distance = offset.Length();
    const float gain = Rolloff(distance, input.minDistance, input.maxDistance);
    // The listener faces +z, so sideways is x; the sine of the angle gives the pan.
    const float pan = distance > Vector2::kEpsilon ? offset.x / distance : 0.0f;
    // With volume 0.8, gain 0.5 and blend 0.5, the volume becomes 0.8 * 0.75 = 0.6 and the pan is
    // halved.
    return {volume * (1.0f + (gain - 1.0f) * blend), pan * blend};
}

}  // namespace engine
