#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The draw order of one frame: items and sorting groups are added in hierarchy order, and
// each group's members (the root is a group too) are sorted by order, ties kept in the
// order they were added. A group draws all of its members where it sorts. Reused from
// frame to frame, so a steady scene allocates nothing.
class DrawOrderTree final {
public:
    void Clear();
    void AddItem(int order, uint32_t item);
    void BeginGroup(int order);
    void EndGroup();
    // Every item, in draw order.
    void Flatten(std::vector<uint32_t>& items);

private:
    struct Member {
        int order;
        uint32_t sequence;  // position when added: the tie-break
        uint32_t index;     // an item, or a group
        bool isGroup;
    };
    struct Group {
        std::vector<Member> members;
    };

    void AddMember(int order, uint32_t index, bool isGroup);
    void FlattenGroup(uint32_t group, std::vector<uint32_t>& items);

    std::vector<Group> m_groups;  // [0] is the root; only the first m_groupCount are in use
    uint32_t m_groupCount = 0;
    std::vector<uint32_t> m_open;  // the groups being filled, innermost last
};

}  // namespace engine
