#pragma once

namespace engine {
class ResourceRoot;
}

namespace hushvale {

// What the boot reads first, read and decoded on threads so that the work overlaps the
// window's start and the boot's first frames: the atlas pages, the boot windows' templates and
// the sound clips.
class BootPrefetch final {
public:
    BootPrefetch() = delete;

    // The atlas pages take longest and are needed first: they start before the window opens.
    static void StartPictures(const engine::ResourceRoot& root);
    // The templates and clips take a few milliseconds on their threads; started once the window
    // is open, since more threads at work slow the window's own start. Registers every component
    // type the templates name first: the workers read the registry.
    static void StartAssets(const engine::ResourceRoot& root);
    // Lets go of whatever the boot did not take (a run that turned out not to draw, a boot that
    // stopped), once the workers are done.
    static void Drop();
};

}  // namespace hushvale
