#pragma once

namespace engine {
class ResourceRoot;
}

namespace hushvale {

// What the boot reads first, read and decoded on threads before the window opens, so that the
// work overlaps the window's own start: the atlas pages, the boot windows' templates and the
// sound clips.
class BootPrefetch final {
public:
    BootPrefetch() = delete;

    // Registers every component type the templates name first: the workers read the registry.
    static void Start(const engine::ResourceRoot& root);
    // Lets go of whatever the boot did not take (a run that turned out not to draw, a boot that
    // stopped), once the workers are done.
    static void Drop();
};

}  // namespace hushvale
