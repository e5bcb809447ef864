#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The A* open list: a binary min-heap of node indices that knows where each node sits, so a
// cheaper route to an open node moves it up in place. Sized once; never allocates afterwards.
class NavOpenList final {
public:
    explicit NavOpenList(int nodeCount);

    void Clear() { m_heap.clear(); }
    bool IsEmpty() const { return m_heap.empty(); }
    // Lower cost first; on equal cost, lower tieBreak first.
    void Push(int node, float cost, float tieBreak);
    // `node` must be in the list, and the new cost must not be higher.
    void Lower(int node, float cost, float tieBreak);
    int PopCheapest();

private:
    struct Entry {
        float cost;
        float tieBreak;
        int node;
    };

    static bool Before(const Entry& a, const Entry& b) {
        return a.cost < b.cost || (a.cost == b.cost && a.tieBreak < b.tieBreak);
    }
    void SiftUp(size_t position);
    void SiftDown(size_t position);
    void Place(size_t position, const Entry& entry);

    std::vector<Entry> m_heap;
    std::vector<size_t> m_positionOf;  // by node; meaningful only while the node is in the heap
};

}  // namespace engine
