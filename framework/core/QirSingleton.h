#pragma once

#include <atomic>
#include <mutex>

namespace framework {

// A plain object created on first use and kept for the whole process.
// Instance() is safe from any thread. The instance is published only after its
// OnInit has run, so another thread never sees a half-initialised one; OnInit
// asking for its own instance gets it (the lock is re-entrant for that thread).
template <class T>
class QirSingleton {
public:
    static T* Instance() {
        if (T* ready = s_instance.load(std::memory_order_acquire)) return ready;
        std::lock_guard lock(s_lock);
        if (T* ready = s_instance.load(std::memory_order_relaxed)) return ready;
        if (s_initialising) return s_initialising;
        T* created = new T();  // lives to the end of the process
        s_initialising = created;
        created->Init();
        s_initialising = nullptr;
        s_instance.store(created, std::memory_order_release);
        return created;
    }
    static T* InstanceNotAutoCreate() { return s_instance.load(std::memory_order_acquire); }

    void Init() {
        if (m_isSingletonInit) return;
        m_isSingletonInit = true;
        OnInit();
    }

protected:
    QirSingleton() = default;
    virtual ~QirSingleton() = default;
    virtual void OnInit() {}

private:
    static inline std::atomic<T*> s_instance{nullptr};
    static inline std::recursive_mutex s_lock;
    static inline T* s_initialising = nullptr;  // guarded by s_lock
    bool m_isSingletonInit = false;
};

}  // namespace framework
