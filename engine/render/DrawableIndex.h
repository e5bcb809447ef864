#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Component;
class GameObject;
class Scene;
class SortingGroup;
class Transform;

// The scene's cameras, sprite and text renderers in hierarchy order, each object that holds
// or leads to one with the span of its subtree, so a frame walks what can draw instead of
// every object and never asks a component what it is. Gathered again only after the
// scene's hierarchy changed; activity and enabling are read by the frame.
class DrawableIndex final {
public:
    enum class Kind : uint8_t { Object, GroupEnd, Sprite, Text, Camera };
    struct Entry {
        Kind kind;
        const GameObject* object = nullptr;  // Object
        const SortingGroup* group = nullptr;  // Object and GroupEnd: the object's sorting group
        const Component* component = nullptr;  // Sprite, Text, Camera: of that kind
        uint32_t end = 0;                      // Object: the entry after its subtree
    };

    // Gathers the scene again when its hierarchy changed since the last time.
    void Refresh(const Scene& scene);
    const std::vector<Entry>& entries() const { return m_entries; }
    // The first active and enabled camera in hierarchy order, or null.
    const Camera* MainCamera() const;

private:
    void Gather(const Transform& transform);

    std::vector<Entry> m_entries;
    std::vector<const Camera*> m_cameras;  // in hierarchy order
    uint64_t m_revision = 0;
    bool m_gathered = false;
};

}  // namespace engine
