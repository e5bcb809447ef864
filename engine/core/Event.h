#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

// A multicast callback list. Handlers run in subscription order; one added twice
// runs twice. Raising walks the handlers present when it began, so a handler may
// unsubscribe anyone (a removed handler that has not run yet is skipped) or
// destroy objects. A handler bound to an owner object is dropped once the owner
// is destroyed.
template <class... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Subscribe(Handler handler) { return Connect(std::move(handler), ObjectId{}); }
    // Lives as long as `owner`; no connection to keep.
    void Subscribe(const Object& owner, Handler handler) { Connect(std::move(handler), owner.Id()).Release(); }

    void Raise(Args... args) const {
        State& state = *m_state;
        const size_t count = state.entries.size();
        if (count == 0) return;
        auto keepAlive = m_state;  // a handler may destroy the event's owner
        ++state.raising;
        for (size_t i = 0; i < count; ++i) {
            // A copy of the pointer: the list may grow, and the handler may remove itself.
            std::shared_ptr<Handler> handler = state.entries[i].handler;
            if (!handler) continue;
            if (!state.entries[i].IsOwnerAlive()) {
                state.entries[i].handler.reset();
                continue;
            }
            (*handler)(args...);
        }
        if (--state.raising == 0) state.Compact();
    }

    bool IsEmpty() const { return SubscriberCount() == 0; }
    size_t SubscriberCount() const {
        size_t live = 0;
        for (const Entry& e : m_state->entries) live += e.handler && e.IsOwnerAlive();
        return live;
    }
    void Clear() {
        for (Entry& e : m_state->entries) e.handler.reset();
        if (m_state->raising == 0) m_state->Compact();
    }

private:
    struct Entry {
        uint64_t id = 0;
        std::shared_ptr<Handler> handler;
        ObjectId owner;
        std::shared_ptr<std::function<void()>> disconnect;  // a Connection watches this

        bool IsOwnerAlive() const { return owner.IsNull() || ObjectRegistry::Resolve(owner) != nullptr; }
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 1;
        int raising = 0;

        void Remove(uint64_t id) {
            for (Entry& e : entries) {
                if (e.id == id) e.handler.reset();
            }
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.handler; });
        }
    };

    Connection Connect(Handler handler, ObjectId owner) {
        State& state = *m_state;
        const uint64_t id = state.nextId++;
        std::weak_ptr<State> weak = m_state;
        auto disconnect = std::make_shared<std::function<void()>>([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
        state.entries.push_back({id, std::make_shared<Handler>(std::move(handler)), owner, disconnect});
        return Connection(disconnect);
    }

    std::shared_ptr<State> m_state;
};

}  // namespace engine
