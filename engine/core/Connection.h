/*
 * A move-only guard around a disconnect callback that is owned elsewhere. It holds the callback
 * weakly, so if the owner goes first, Disconnect and the destructor find nothing to call.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Ends one subscription when destroyed (or on Disconnect). Move-only; Release()
// keeps the subscription for the life of the event.
class [[nodiscard]] Connection final {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<std::function<void()>> disconnect) : m_disconnect(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : m_disconnect(std::exchange(other.m_disconnect, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            // The subscription held so far ends before the other one is taken over.
            Disconnect();
            m_disconnect = std::exchange(other.m_disconnect, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        // The locked pointer keeps the callback alive while it runs, even if the call drops the
        // owner's last reference.
        if (auto disconnect = m_disconnect.lock()) (*disconnect)();
        m_disconnect.reset();
    }
    void Release() { m_disconnect.reset(); }
    bool IsConnected() const { return !m_disconnect.expired(); }

private:
    std::weak_ptr<std::function<void()>> m_disconnect;
};

}  // namespace engine
