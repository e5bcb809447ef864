/*
 * Collects the text labels of an object's subtree and writes one string into each that still
 * exists.
 */
#include "framework/util/DunplicateText.h"

#include "engine/ui/Text.h"

namespace framework {

void DunplicateText::Collect() {
    m_collected = true;
    m_labels.clear();
    for (engine::Text* label : gameObject().GetComponentsInChildren<engine::Text>(true))
        m_labels.emplace_back(label);
}

void DunplicateText::SetText(const std::string& content) {
    // Covers a call that comes before Awake.
    if (!m_collected) Collect();
    for (const engine::Handle<engine::Text>& label : m_labels) {
        if (label) label->SetText(content);
    }
}

}  // namespace framework
