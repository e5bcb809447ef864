/*
 * Tells a ComponentRegistry which names and fields templates may use for the two animation
 * components. RegisterShared fills the shared registry under a once flag, while Register does the
 * work for whichever registry it is given and has no guard of its own.
 */
#include "engine/anim/AnimComponentTypes.h"

#include <mutex>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void AnimComponentTypes::RegisterShared() {
    static std::once_flag registered;
    // Threads that arrive during the first call wait until the registration is complete.
    std::call_once(registered, [] { Register(ComponentRegistry::Shared()); });
}

void AnimComponentTypes::Register(ComponentRegistry& registry) {
    registry.Register<FrameAnimator>("FrameAnimator")
        .Field("library", &FrameAnimator::m_library)
        .Field("state", &FrameAnimator::m_initialState)
        .Field("speed", &FrameAnimator::m_speed);
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Field("library", &SkeletonAnimation::m_library)
        .Field("animation", &SkeletonAnimation::m_initialAnimation)
        .Field("loop", &SkeletonAnimation::m_initialLoop)
        .Field("timeScale", &SkeletonAnimation::m_initialTimeScale)
        .Field("skin", &SkeletonAnimation::m_initialSkin);
}

}  // namespace engine
