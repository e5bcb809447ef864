/*
 * Hands out pool items that know their own way back. TakeOut stamps an item with its pool id and a
 * callback into PutBack, which uses that id to find the pool again. The callback captures this
 * object, so it is emptied when an item returns and when the pools go.
 */
#include "framework/pools/PoolObjPools.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace framework {
namespace {

void ForgetPutBack(QirPoolObj& item) {
    // Only the callback is dropped; the pool id stays in the context until TakeOut writes it
    // again.
    if (item.poolContext()) item.poolContext()->putback = nullptr;
}

}  // namespace

PoolObjPools::~PoolObjPools() {
    ForgetInUseItems();
}

PoolObjPools::Pool* PoolObjPools::Find(PoolId poolId) const {
    auto found = m_PoolsDic.find(poolId);
    return found == m_PoolsDic.end() ? nullptr : found->second.get();
}

PoolObjPools::Pool& PoolObjPools::Add(PoolId poolId, const PoolTemplate& source, const PoolInfo& info,
                                      engine::GameObject& holder, bool preInit) {
    if (Pool* existing = Find(poolId)) return *existing;
    engine::GameObject& poolHolder = holder.scene().CreateGameObject(
        std::string(ClonePool::kHolderPrefix) + source.name(), &holder.transform());
    PoolDef def;
    def.source = source;
    def.increaseCount = info.increaseCount;
    def.idleParent = &poolHolder;
    // The PoolInfo default of -1 is taken as 0 by the pool, so it sets no limit.
    def.maxCount = info.maxCount;
    auto& pool = m_PoolsDic[poolId] = std::make_unique<Pool>(def);
    if (preInit) pool->Alloc(info.preInitCount);
    return *pool;
}

QirPoolObj* PoolObjPools::TakeOut(PoolId poolId, Pool& pool) {
    QirPoolObj* item = pool.Pop();
    if (!item) return nullptr;
    std::optional<PoolContext>& context = item->poolContext();
    if (!context) context.emplace();
    context->poolId = poolId;
    context->putback = [this](QirPoolObj& obj) { return PutBack(&obj); };
    return item;
}

bool PoolObjPools::PutBack(QirPoolObj* obj) {
    if (!obj || !obj->poolContext()) return false;
    Pool* pool = Find(obj->poolContext()->poolId);
    if (!pool || !pool->Push(obj)) return false;
    ForgetPutBack(*obj);
    return true;
}

void PoolObjPools::PutBackAll() {
    for (auto& [id, pool] : m_PoolsDic) pool->PushAll(ForgetPutBack);
}

void PoolObjPools::Clear() {
    // The map is emptied before the first item is destroyed, so a put-back called from a
    // destruction hook finds no pool and returns false.
    for (auto& [id, pool] : std::exchange(m_PoolsDic, {})) pool->Clear(false);
}

void PoolObjPools::ForgetInUseItems() {
    for (auto& [id, pool] : m_PoolsDic) pool->ForEachInUse(ForgetPutBack);
}

}  // namespace framework
