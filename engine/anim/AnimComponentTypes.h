#pragma once

namespace engine {

class ComponentRegistry;

// Registers "FrameAnimator" and "SkeletonAnimation" with the fields templates may set
// (docs/animation.md).
class AnimComponentTypes final {
public:
    AnimComponentTypes() = delete;

    // Once per process, into ComponentRegistry::Shared(); later calls do nothing.
    static void RegisterShared();
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
