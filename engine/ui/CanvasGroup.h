#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Fades and switches off a whole subtree. Alphas multiply down the tree; a group
// that is not interactable, or does not block raycasts, switches that off for
// everything below it, unless a group below ignores its parent groups.
class CanvasGroup final : public UiBehaviour {
public:
    float alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    void DescribeTo(UiNode& node) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
