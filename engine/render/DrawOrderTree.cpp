/*
 * Builds a tree of draw members while the hierarchy is walked, then sorts and flattens it into one
 * list. Clear() must come first, since it opens the root that later members are added to. Each
 * BeginGroup() needs its EndGroup(), or later items land inside the wrong group.
 */
#include "engine/render/DrawOrderTree.h"

#include <algorithm>

namespace engine {

void DrawOrderTree::Clear() {
    // Members are emptied but groups are kept, so their buffers serve the next frame.
    for (uint32_t group = 0; group < m_groupCount; ++group) m_groups[group].members.clear();
    m_groupCount = 0;
    m_open.clear();
    BeginGroup(0);
}

void DrawOrderTree::AddItem(int order, uint32_t item) {
    AddMember(order, item, false);
}

void DrawOrderTree::BeginGroup(int order) {
    const uint32_t group = m_groupCount++;
    if (m_groups.size() < m_groupCount)
        m_groups.emplace_back();
    // Only the root finds no open group, so it becomes nobody's member.
    if (!m_open.empty())
        AddMember(order, group, true);
    m_open.push_back(group);
}

void DrawOrderTree::AddMember(int order, uint32_t index, bool isGroup) {
    std::vector<Member>& members = m_groups[m_open.back()].members;
    members.push_back({order, static_cast<uint32_t>(members.size()), index, isGroup});
}

void DrawOrderTree::EndGroup() {
    // The root stays open.
    if (m_open.size() > 1)
        m_open.pop_back();
}

void DrawOrderTree::Flatten(std::vector<uint32_t>& items) {
    items.clear();
    if (m_groupCount > 0)
        FlattenGroup(0, items);
}

// With items A(2), B(0) and a group of order 1 holding C(9), the result is B, C, A: C's 9 counts
// only inside its group.
void DrawOrderTree::FlattenGroup(uint32_t group, std::vector<uint32_t>& items) {
    std::vector<Member>& members = m_groups[group].members;
    // A sort with the sequence as tie-break is stable without stable_sort's scratch buffer.
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Member& member : members) {
        if (member.isGroup) {
            FlattenGroup(member.index, items);
        } else {
            items.push_back(member.index);
        }
    }
}

}  // namespace engine
