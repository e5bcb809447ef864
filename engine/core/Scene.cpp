/*
 * Creates and destroys objects and drives the component hooks through a queue and a set of lists.
 * A component that turns active gets Awake and OnEnable at once and is queued for Start;
 * RunPendingStarts drains the queue and merges the started ones into the per-frame lists that the
 * update passes walk. Destroying runs the closing hooks at once but leaves the memory in place, so
 * the raw pointers in those lists stay readable until FlushDestroyed removes them and then frees
 * the objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene(Engine& engine) : m_engine(engine) {}

// Runs the closing hooks while the scene's members still stand.
Scene::~Scene() { TearDown(); }

void Scene::TearDown() {
    m_tearingDown = true;
    // Hooks run by Destroy may change m_roots, so the walk goes over a copy. Its pointers stay
    // good because nothing is freed before the flush.
    for (GameObject* root : std::vector<GameObject*>(m_roots)) Destroy(*root);
    FlushDestroyed();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    m_objects.push_back(std::move(owned));
    HierarchyChanged();
    // A destroyed parent is passed over and the object becomes a root, since a link to it would
    // dangle after the flush. A parent still inside its OnDestroy hooks accepts the child:
    // DestroyTree reads the children afterwards and takes it along.
    if (parent && !parent->gameObject().IsDestroyed()) {
        object.m_transform.m_parent = parent;
        parent->m_children.push_back(&object.m_transform);
        object.m_activeInHierarchy = parent->gameObject().activeInHierarchy();
    } else {
        m_roots.push_back(&object);
    }
    return object;
}

void Scene::OnComponentAttached(Component& component) {
    // The number fixes the place in the per-frame lists, so update order follows attachment and
    // not the order in which Start ran.
    component.m_creationIndex = m_nextCreationIndex++;
    HierarchyChanged();
    // On an inactive object even Awake waits, until RefreshActive turns the object on.
    if (component.gameObject().activeInHierarchy()) Activate(component);
}

void Scene::OnParentChanged(GameObject& object) {
    const Transform* parent = object.transform().parent();
    HierarchyChanged();
    if (!parent) m_roots.push_back(&object);
    // A root counts as having an active parent, so moving an object out of an inactive parent to
    // the top can switch it on and run its hooks here.
    RefreshActive(object, parent ? parent->gameObject().activeInHierarchy() : true);
}

void Scene::RemoveRoot(GameObject& object) { std::erase(m_roots, &object); }

int Scene::RootIndex(const GameObject& object) const {
    auto it = std::find(m_roots.begin(), m_roots.end(), &object);
    return static_cast<int>(it - m_roots.begin());
}

void Scene::SetRootIndex(GameObject& object, int index) {
    HierarchyChanged();
    std::erase(m_roots, &object);
    // Clamped after the removal, so the index counts among the other roots: with three roots,
    // moving the first to 5 clamps to 2 and makes it the last.
    const int clamped = std::clamp(index, 0, static_cast<int>(m_roots.size()));
    m_roots.insert(m_roots.begin() + clamped, &object);
}

void Scene::RefreshActive(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.m_activeSelf;
    // With its own state unchanged, nothing below can change either, so the subtree is left alone.
    if (active == object.m_activeInHierarchy) return;
    object.m_activeInHierarchy = active;
    // Hooks may add components or children: walk by index and over a copy.
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        if (active) {
            Activate(component);
        } else {
            Deactivate(component);
        }
    }
    const std::vector<Transform*> children = object.m_transform.children();
    // Passes the flag as it stands now, not `active`, because a hook above may have switched this
    // object again.
    for (Transform* child : children) RefreshActive(child->gameObject(), object.m_activeInHierarchy);
}

// An exception ends only the hook that threw; it is logged and the other components go on. Callers
// set their flag (awoken, notified, started) before the call, so a failing hook is not tried again
// and a nested call does not repeat it.
template <class Hook>
void Scene::RunHook(Component& component, Hook hook, const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(hookName) + " of '" + component.gameObject().name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hookName) + " of '" + component.gameObject().name() + "' failed");
    }
}

void Scene::Activate(Component& component) {
    if (component.IsDestroyed()) return;
    if (!component.m_awoken) {
        component.m_awoken = true;
        RunHook(component, &Component::Awake, "Awake");
    }
    // Read after Awake, which may have disabled the component, deactivated its object or already
    // caused the enabling.
    if (component.m_enabled && !component.m_enableNotified && component.gameObject().activeInHierarchy()) {
        EnableComponent(component);
    }
}

void Scene::Deactivate(Component& component) {
    DisableComponent(component);
    // Comes after OnDisable, so routines started by that hook are stopped too. DisableComponent
    // itself leaves routines running.
    component.StopAllRoutines();
}

void Scene::EnableComponent(Component& component) {
    if (component.m_enableNotified || component.IsDestroyed()) return;
    component.m_enableNotified = true;
    RunHook(component, &Component::OnEnable, "OnEnable");
    // Switching off and on before Start queues the component twice; RunPendingStarts drops the
    // second entry by m_started.
    if (!component.m_started) m_pendingStart.push_back(&component);
}

void Scene::DisableComponent(Component& component) {
    // OnDisable runs only to match an earlier OnEnable.
    if (!component.m_enableNotified) return;
    component.m_enableNotified = false;
    RunHook(component, &Component::OnDisable, "OnDisable");
}

void Scene::Destroy(GameObject& object) {
    if (object.IsBeingDestroyed()) return;
    // A surviving parent must not list a freed child, so the top of the tree is unlinked. The
    // links below stay, and a root keeps its entry in m_roots until the flush.
    if (object.m_transform.parent()) object.m_transform.DetachFromParent();
    DestroyTree(object);
}

void Scene::DestroyTree(GameObject& object) {
    // Set before the hooks run: a hook that destroys this object again returns at once, and
    // SetParent refuses to move it.
    object.m_beingDestroyed = true;
    // OnDisable has run on the components before the first OnDestroy, and both before the
    // children's turn.
    for (size_t i = 0; i < object.m_components.size(); ++i) DisableComponent(*object.m_components[i]);
    for (size_t i = 0; i < object.m_components.size(); ++i) DestroyComponent(*object.m_components[i]);
    object.MarkDestroyed();
    m_hasDestroyedObjects = true;
    const std::vector<Transform*> children = object.m_transform.children();
    for (Transform* child : children) DestroyTree(child->gameObject());
}

void Scene::Destroy(Component& component) {
    if (component.IsDestroyed() || component.m_beingDestroyed) return;
    DisableComponent(component);
    DestroyComponent(component);
    // The flush must take this component out of an owner that lives on. DestroyTree makes no such
    // entry, as its components go with their object.
    m_destroyedComponents.push_back(&component);
}

void Scene::DestroyComponent(Component& component) {
    if (component.IsDestroyed() || component.m_beingDestroyed) return;
    component.m_beingDestroyed = true;
    component.StopAllRoutines();
    // A component that was never awoken gets no OnDestroy. Marking comes after the hook, so
    // handles to the component still resolve inside it.
    if (component.m_awoken) RunHook(component, &Component::OnDestroy, "OnDestroy");
    component.MarkDestroyed();
    component.StopTakingTriggerStays();
}

// Unload asks only roots, so the flag goes on the root of the moment; a child detached later does
// not take it along.
void Scene::KeepAcrossLoads(GameObject& object) { object.m_transform.root().gameObject().m_keepAcrossLoads = true; }

void Scene::Unload() {
    for (GameObject* root : std::vector<GameObject*>(m_roots)) {
        if (!root->m_keepAcrossLoads) Destroy(*root);
    }
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : m_roots) {
        if (root->IsDestroyed() || root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root->activeInHierarchy() ? root : nullptr;
        // For "root/a/b" the rest "a/b" is searched below the root. If that fails, the next root
        // of the same name is tried.
        Transform* found = root->m_transform.Find(path.substr(slash + 1));
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

// Goes depth first, parents before children, and a true from `visit` ends the whole walk. It
// iterates the live lists, so `visit` must not add, move or destroy objects.
void Scene::VisitHierarchy(const std::function<bool(GameObject&)>& visit, bool includeInactive) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& object) {
        if (object.IsDestroyed()) return false;
        if (!includeInactive && !object.activeInHierarchy()) return false;
        if (visit(object)) return true;
        for (Transform* child : object.m_transform.children()) {
            if (walk(child->gameObject())) return true;
        }
        return false;
    };
    for (GameObject* root : m_roots) {
        if (walk(*root)) return;
    }
}

void Scene::RunPendingStarts() {
    std::vector<Component*> started;
    // Start may create objects whose Start must run in the same pass.
    while (!m_pendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(m_pendingStart);
        for (Component* component : batch) {
            // One that is off now leaves the queue without Start; EnableComponent queues it again
            // when it comes back on.
            if (component->m_started || !component->isActiveAndEnabled()) continue;
            component->m_started = true;
            RunHook(*component, &Component::Start, "Start");
            started.push_back(component);
        }
    }
    JoinHookUsers(started);
}

// Only started components take part in the per-frame hooks, in creation order; many are made
// and never started (hidden windows, pooled copies), and walking them every frame costs.
void Scene::JoinHookUsers(std::vector<Component*>& started) {
    if (started.empty()) return;
    const auto created = [](const Component* a, const Component* b) { return a->m_creationIndex < b->m_creationIndex; };
    std::sort(started.begin(), started.end(), created);
    for (std::vector<Component*>& users : m_hookUsers) {
        // Kept as an offset because the insert may reallocate. With indices 2, 7 in the list and
        // 4, 9 joining, the append gives 2, 7, 4, 9 and the merge 2, 4, 7, 9.
        const auto oldEnd = static_cast<std::ptrdiff_t>(users.size());
        users.insert(users.end(), started.begin(), started.end());
        std::inplace_merge(users.begin(), users.begin() + oldEnd, users.end(), created);
    }
}

template <class Hook>
void Scene::RunPerFrame(Hook hook, Component::FrameHook which, const char* hookName) {
    std::vector<Component*>& users = m_hookUsers[static_cast<size_t>(which)];
    // Components that join during the pass wait for the next one.
    const size_t count = users.size();
    bool someUnused = false;
    for (size_t i = 0; i < count; ++i) {
        Component* component = users[i];
        if (!component->isActiveAndEnabled()) continue;
        RunHook(*component, hook, hookName);
        // Only noted here: erasing inside the loop would shift entries not yet visited and leave
        // `count` too high. For the same reason no hook may call FlushDestroyed.
        someUnused = someUnused || component->IsUnused(which);
    }
    // Once each, when a component's first call found the hook not overridden.
    if (someUnused) std::erase_if(users, [which](const Component* c) { return c->IsUnused(which); });
}

void Scene::RunFixedUpdate() { RunPerFrame(&Component::FixedUpdate, Component::FrameHook::FixedUpdate, "FixedUpdate"); }
void Scene::RunUpdate() { RunPerFrame(&Component::Update, Component::FrameHook::Update, "Update"); }
void Scene::RunLateUpdate() { RunPerFrame(&Component::LateUpdate, Component::FrameHook::LateUpdate, "LateUpdate"); }

void Scene::FlushDestroyed() {
    if (!m_hasDestroyedObjects && m_destroyedComponents.empty()) return;
    HierarchyChanged();
    // The tests read the components themselves, so the raw pointers must go before any memory
    // does.
    for (std::vector<Component*>& users : m_hookUsers) std::erase_if(users, [](Component* c) { return c->IsDestroyed(); });
    std::erase_if(m_pendingStart, [](Component* c) { return c->IsDestroyed(); });
    for (Component* component : m_destroyedComponents) {
        GameObject& owner = component->gameObject();
        // A destroyed owner frees its components when it leaves m_objects below.
        if (owner.IsDestroyed()) continue;
        std::erase_if(owner.m_components, [component](const auto& c) { return c.get() == component; });
    }
    m_destroyedComponents.clear();
    if (m_hasDestroyedObjects) {
        m_hasDestroyedObjects = false;
        // Roots go first, since this test reads objects that the next line frees.
        std::erase_if(m_roots, [](GameObject* o) { return o->IsDestroyed(); });
        std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroyed(); });
    }
}

}  // namespace engine
