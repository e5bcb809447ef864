/*
 * Compares the sorted pairs of a step with those already known and calls the trigger hooks on both
 * sides of each pair. Merge sorts out which pairs are new, kept or ended, and queues exits for the
 * ended ones. The queue is emptied only while no send or Hold is in progress, which m_holds
 * counts. Handlers may end pairs through EndPairsOf, so Dispatch walks separate lists and looks
 * each pair up again before sending.
 */
#include "engine/physics/internal/TriggerDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace engine {

const TriggerDispatcher::Hook TriggerDispatcher::kEnter{&Component::OnTriggerEnter2D, "OnTriggerEnter2D"};
const TriggerDispatcher::Hook TriggerDispatcher::kStay{&Component::OnTriggerStay2D, "OnTriggerStay2D"};
const TriggerDispatcher::Hook TriggerDispatcher::kExit{&Component::OnTriggerExit2D, "OnTriggerExit2D"};

TriggerDispatcher::Hold::~Hold() {
    // With nested holds only the outermost release brings the count to 0 and lets the exits go.
    --m_dispatcher.m_holds;
    m_dispatcher.SendEnded();
}

void TriggerDispatcher::Dispatch(const std::vector<ContactPair>& touching) {
    Merge(touching);
    SendEnded();
    for (const ContactPair& pair : m_entering) {
        Entry* entry = Find(pair);
        if (!entry)
            continue;  // one of its colliders left while an earlier pair was handled
        // Set before sending: if a handler ends this pair, End must see it as entered, or no exit
        // would follow. The pointer may dangle once handlers have run.
        entry->entered = true;
        Send(pair, kEnter);
        SendEnded();
    }
    m_staying.clear();
    // Pairs that entered just above are included, so they get a stay in the same call.
    for (const Entry& entry : m_touching) m_staying.push_back(entry.pair);
    for (const ContactPair& pair : m_staying) {
        // Most pairs have no side that takes stays; asked first, it spares the look-up.
        if (!TakesStays(pair) || !Find(pair))
            continue;
        Send(pair, kStay);
        SendEnded();
    }
}

void TriggerDispatcher::EndPairsOf(uint64_t serial) {
    for (const Entry& entry : m_touching) {
        if (entry.pair.Involves(serial))
            End(entry);
    }
    std::erase_if(m_touching, [serial](const Entry& entry) { return entry.pair.Involves(serial); });
    // Comes last because exit handlers may call back in here and change m_touching.
    SendEnded();
}

void TriggerDispatcher::Merge(const std::vector<ContactPair>& touching) {
    m_merged.clear();
    m_entering.clear();
    auto old = m_touching.begin();
    for (const ContactPair& pair : touching) {
        // Both lists ascend by key, so one pass is enough. With (1,2) and (1,5) known and (1,3)
        // and (1,5) touching, (1,2) ends, (1,3) enters and (1,5) keeps its entered flag.
        for (; old != m_touching.end() && old->pair.Key() < pair.Key(); ++old) End(*old);
        if (old != m_touching.end() && old->pair.Key() == pair.Key()) {
            m_merged.push_back(*old++);
        } else {
            m_merged.push_back({pair});
            m_entering.push_back(pair);
        }
    }
    for (; old != m_touching.end(); ++old) End(*old);
    m_touching.swap(m_merged);
}

void TriggerDispatcher::End(const Entry& entry) {
    // A pair that ends before its enter was sent gets no exit either.
    if (entry.entered)
        m_ended.push_back(entry.pair);
}

TriggerDispatcher::Entry* TriggerDispatcher::Find(const ContactPair& pair) {
    auto found = std::lower_bound(m_touching.begin(), m_touching.end(), pair.Key(),
                                  [](const Entry& entry, const auto& key) { return entry.pair.Key() < key; });
    return found != m_touching.end() && found->pair.Key() == pair.Key() ? &*found : nullptr;
}

void TriggerDispatcher::SendEnded() {
    if (m_holds > 0)
        return;
    while (!m_ended.empty()) {
        // Copied and popped before sending, so exits that handlers queue meanwhile join the back
        // and are sent by this same loop.
        const ContactPair pair = m_ended.front();
        m_ended.pop_front();
        Send(pair, kExit);
    }
}

void TriggerDispatcher::Send(const ContactPair& pair, const Hook& hook) {
    // While this is raised, a SendEnded reached from a handler returns at once.
    ++m_holds;
    SendToSide(*pair.a, *pair.b, hook);
    SendToSide(*pair.b, *pair.a, hook);
    --m_holds;
}

bool TriggerDispatcher::TakesStays(const ContactPair& pair) {
    return pair.a->gameObject().takesTriggerStays() || pair.b->gameObject().takesTriggerStays();
}

void TriggerDispatcher::SendToSide(Collider2D& own, Collider2D& other, const Hook& hook) {
    if (&hook == &kStay && !own.gameObject().takesTriggerStays())
        return;
    const auto& components = own.gameObject().components();
    // Components leave this list only at the end of the frame; ones a handler adds wait for
    // the next event.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *components[i];
        if ((&hook == &kStay && component.ignoresTriggerStays()) || !component.isActiveAndEnabled())
            continue;
        // A failing handler must not stop the others, as with the scene's own hooks.
        auto report = [&](std::string_view why) {
            Log::Error(std::string(hook.name) + " of '" + own.gameObject().name() + "' failed" +
                       std::string(why));
        };
        try {
            (component.*hook.function)(other);
        } catch (const std::exception& e) {
            report(std::string(": ") + e.what());
        } catch (...) {
            report("");
        }
    }
}

}  // namespace engine
