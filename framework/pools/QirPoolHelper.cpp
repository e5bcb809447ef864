/*
 * Forwards each call to the manager instance, fetched anew every time so that no pointer to it is
 * kept between calls.
 */
#include "framework/pools/QirPoolHelper.h"

#include "framework/pools/QirObjPoolMgr.h"

namespace framework {

void QirPoolHelper::PreLoad(const PoolTemplate& source, int count) {
    if (QirObjPoolMgr* pools = QirObjPoolMgr::Instance()) pools->PreInitPool(source, count);
}

void QirPoolHelper::PreLoad(std::string_view templatePath, int count) {
    if (QirObjPoolMgr* pools = QirObjPoolMgr::Instance()) pools->PreInitPool(templatePath, count);
}

engine::GameObject* QirPoolHelper::Pop(const PoolTemplate& source) {
    QirObjPoolMgr* pools = QirObjPoolMgr::Instance();
    return pools ? pools->TakeOut(source) : nullptr;
}

engine::GameObject* QirPoolHelper::Pop(std::string_view templatePath) {
    QirObjPoolMgr* pools = QirObjPoolMgr::Instance();
    return pools ? pools->TakeOut(templatePath) : nullptr;
}

// No name is passed on, so the pool is found from the object's current name; an object renamed
// after Pop no longer leads back to its pool by its old name.
bool QirPoolHelper::Push(engine::GameObject* obj) {
    QirObjPoolMgr* pools = QirObjPoolMgr::Instance();
    return pools && pools->PutBack(obj);
}

}  // namespace framework
