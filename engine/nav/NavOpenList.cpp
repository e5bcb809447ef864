/*
 * A binary min-heap of path nodes that also tracks where each node sits, so a node's cost can be
 * lowered without searching for it. Place writes an entry and its position together, and both
 * sifts move entries only through it, which keeps the two arrays in step.
 */
#include "engine/nav/NavOpenList.h"

namespace engine {

NavOpenList::NavOpenList(int nodeCount) : m_positionOf(static_cast<size_t>(nodeCount)) {
    m_heap.reserve(static_cast<size_t>(nodeCount));
}

void NavOpenList::Push(int node, float cost, float tieBreak) {
    m_heap.push_back({cost, tieBreak, node});
    SiftUp(m_heap.size() - 1);
}

// The node must be in the heap and its new key must not sort later than the old one, because the
// entry is only moved up.
void NavOpenList::Lower(int node, float cost, float tieBreak) {
    const size_t position = m_positionOf[static_cast<size_t>(node)];
    m_heap[position].cost = cost;
    m_heap[position].tieBreak = tieBreak;
    SiftUp(position);
}

// The heap must not be empty. The last entry is copied out before pop_back and refills the root.
int NavOpenList::PopCheapest() {
    const int cheapest = m_heap.front().node;
    const Entry last = m_heap.back();
    m_heap.pop_back();
    if (!m_heap.empty()) {
        Place(0, last);
        SiftDown(0);
    }
    return cheapest;
}

void NavOpenList::SiftUp(size_t position) {
    const Entry moving = m_heap[position];
    while (position > 0) {
        const size_t parent = (position - 1) / 2;
        if (!Before(moving, m_heap[parent])) {
            break;
        }
        Place(position, m_heap[parent]);
        position = parent;
    }
    Place(position, moving);
}

void NavOpenList::SiftDown(size_t position) {
    const Entry moving = m_heap[position];
    const size_t count = m_heap.size();
    while (true) {
        // The children of position 2 are 5 and 6; the one that sorts first moves up, so it stays
        // ahead of its sibling.
        size_t child = 2 * position + 1;
        if (child >= count) {
            break;
        }
        if (child + 1 < count && Before(m_heap[child + 1], m_heap[child])) {
            ++child;
        }
        if (!Before(m_heap[child], moving)) {
            break;
        }
        Place(position, m_heap[child]);
        position = child;
    }
    Place(position, moving);
}

void NavOpenList::Place(size_t position, const Entry& entry) {
    m_heap[position] = entry;
    m_positionOf[static_cast<size_t>(entry.node)] = position;
}

}  // namespace engine
