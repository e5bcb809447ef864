#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/physics/internal/ContactPair.h"

namespace engine {

class Collider2D;
class Component;

// Sends trigger enter, stay and exit to every active and enabled component of both objects
// of a pair, `a`'s side first. Handlers run from the outermost call only: what they change
// (a collider leaving the world ends its pairs) is queued and sent after the pair at hand, so
// a pair's enter reaches both sides before its exit does.
//
// Exits may name a collider that a handler has just destroyed. That is safe: components are
// freed only at the end of the frame, and every queued exit is sent before the call that
// queued it returns.
class TriggerDispatcher final {
public:
    // Holds exits back while the world changes itself; the last release sends them.
    class Hold final {
    public:
        explicit Hold(TriggerDispatcher& dispatcher) : m_dispatcher(dispatcher) { ++m_dispatcher.m_holds; }
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        TriggerDispatcher& m_dispatcher;
    };

    // `touching`: the pairs in touch after a step, sorted by Key(). Sends exits for the pairs
    // that stopped, enters for the new ones, then a stay for every pair.
    void Dispatch(const std::vector<ContactPair>& touching);
    // A collider leaves the world: its pairs end, and those that had entered exit.
    void EndPairsOf(uint64_t serial);

private:
    struct Hook {
        void (Component::*function)(Collider2D&);
        const char* name;
    };
    struct Entry {
        ContactPair pair;
        bool entered = false;
    };

    void Merge(const std::vector<ContactPair>& touching);
    void End(const Entry& entry);
    Entry* Find(const ContactPair& pair);
    void SendEnded();
    void Send(const ContactPair& pair, const Hook& hook);
    static bool TakesStays(const ContactPair& pair);
    static void SendToSide(Collider2D& own, Collider2D& other, const Hook& hook);

    static const Hook kEnter;
    static const Hook kStay;
    static const Hook kExit;

    std::vector<Entry> m_touching;    // sorted by pair key
    std::deque<ContactPair> m_ended;  // exits not yet sent
    int m_holds = 0;                  // while above 0, exits wait
    // Scratch lists of one Dispatch, kept to spare allocations.
    std::vector<Entry> m_merged;
    std::vector<ContactPair> m_entering;
    std::vector<ContactPair> m_staying;
};

}  // namespace engine
