/*
 * Keeps one pool of clones per template name in a map, and hands scene objects out of it and back
 * into it. Taking out creates a missing pool on the spot, while putting back only looks one up, so
 * an object whose name matches no pool is refused. Look-ups go through GetPool, which may drop a
 * dead entry, so even a plain query can change the map.
 */
#include "framework/pools/QirObjPoolMgr.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/resources/Template.h"
#include "framework/core/Debuger.h"

namespace framework {
namespace {

// Strips one suffix at most: "Coin(Clone)" gives "Coin", "Coin(Clone)(Clone)" gives "Coin(Clone)".
// The result points into the caller's text, which must outlive it.
std::string_view WithoutCloneSuffix(std::string_view name) {
    if (name.ends_with(QirObjPoolMgr::kCloneSuffix)) name.remove_suffix(QirObjPoolMgr::kCloneSuffix.size());
    return name;
}

}  // namespace

void QirObjPoolMgr::OnInit() {
    poolsHolder();
}

engine::GameObject& QirObjPoolMgr::poolsHolder() {
    if (engine::GameObject* holder = m_PoolsHolder.Get()) return *holder;
    // Searching by name before creating avoids a second root when the handle is empty but the
    // object exists.
    engine::GameObject* holder = scene().Find(kPoolsHolderName);
    if (!holder) holder = &scene().CreateGameObject(std::string(kPoolsHolderName));
    // The pools live for the whole run, as this manager does.
    scene().KeepAcrossLoads(*holder);
    m_PoolsHolder = holder;
    return *holder;
}

void QirObjPoolMgr::PreInitPool(const PoolTemplate& source, int initCount) {
    // An existing pool is left as it is, whatever initCount says. A null template falls through,
    // so that CreateNewPool logs it.
    if (source && GetPool(source.name())) return;
    CreateNewPool(source, true, initCount);
}

void QirObjPoolMgr::PreInitPool(std::string_view templatePath, int initCount) {
    PreInitPool(LoadTemplate(templatePath), initCount);
}

engine::GameObject* QirObjPoolMgr::TakeOut(const PoolTemplate& source) {
    if (!source) return nullptr;
    ObjectPool* pool = GetPool(source.name());
    if (!pool) pool = CreateNewPool(source, false, 0);
    // CreateNewPool returns null only for a null template, ruled out above, so pool is set here.
    return pool->Pop();
}

engine::GameObject* QirObjPoolMgr::TakeOut(std::string_view templatePath) {
    return TakeOut(LoadTemplate(templatePath));
}

bool QirObjPoolMgr::PutBack(engine::GameObject* obj, std::string_view objName) {
    if (!obj) return false;
    ObjectPool* pool = GetPool(WithoutCloneSuffix(objName.empty() ? std::string_view(obj->name()) : objName));
    return pool && pool->Push(obj);
}

ObjectPool* QirObjPoolMgr::GetPool(std::string_view objectName) {
    if (objectName.empty()) return nullptr;
    auto found = m_PoolDic.find(objectName);
    if (found == m_PoolDic.end()) return nullptr;
    if (found->second->idleParent()) return found->second.get();
    // Erasing destroys the ObjectPool, so a pointer kept from an earlier GetPool call dangles.
    m_PoolDic.erase(found);
    return nullptr;
}

ObjectPool* QirObjPoolMgr::CreateNewPool(const PoolTemplate& source, bool preInit, int preInitCount) {
    if (!source) {
        Debuger::Log("ObjPoolManager : CreateNewPool() : prefab is null!");
        return nullptr;
    }
    const std::string name = source.name();
    if (ObjectPool* existing = GetPool(name)) return existing;
    engine::GameObject& holder =
        scene().CreateGameObject(std::string(ClonePool::kHolderPrefix) + name, &poolsHolder().transform());
    PoolDef def;
    def.source = source;
    def.idleParent = &holder;
    auto& pool = m_PoolDic[name] = std::make_unique<ObjectPool>(def);
    if (preInit) pool->Alloc(preInitCount);
    return pool.get();
}

std::shared_ptr<engine::Template> QirObjPoolMgr::LoadTemplate(std::string_view templatePath) {
    return PoolTemplate::Load(templatePath);
}

void QirObjPoolMgr::Clear() {
    // The map is emptied before any clone is destroyed, so code that reaches this manager
    // meanwhile finds no half-cleared pool and cannot disturb the loop.
    for (auto& [name, pool] : std::exchange(m_PoolDic, {})) pool->Clear(false);
}

}  // namespace framework
