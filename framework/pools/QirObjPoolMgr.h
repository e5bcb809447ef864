#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolTemplate.h"

namespace framework {

// Pools of plain scene objects keyed by template name, their holders "pool_<name>" under
// the scene object "[ObjPools]". Reached through QirPoolHelper.
class QirObjPoolMgr final : public SceneSingleton<QirObjPoolMgr> {
public:
    static constexpr std::string_view kPoolsHolderName = "[ObjPools]";
    static constexpr std::string_view kCloneSuffix = "(Clone)";

    // Creates the template's pool with initCount clones, unless it has one.
    void PreInitPool(const PoolTemplate& source, int initCount);
    void PreInitPool(std::string_view templatePath, int initCount);
    // Null for a null template; the pool is created (empty) when missing.
    engine::GameObject* TakeOut(const PoolTemplate& source);
    engine::GameObject* TakeOut(std::string_view templatePath);
    // Into the pool named objName, by default the object's name less a trailing "(Clone)".
    bool PutBack(engine::GameObject* obj, std::string_view objName = {});
    // Null for an empty name, and for a pool whose holder was destroyed (it is forgotten).
    ObjectPool* GetPool(std::string_view objectName);
    // Null, with a log line, for a null template; a name that has a pool keeps it.
    ObjectPool* CreateNewPool(const PoolTemplate& source, bool preInit, int preInitCount);
    // Through QirResMgr; null when missing.
    std::shared_ptr<engine::Template> LoadTemplate(std::string_view templatePath);
    // Destroys every clone and forgets the pools; their holders stay.
    void Clear();

    // "[ObjPools]", found or made again when it is gone.
    engine::GameObject& poolsHolder();

protected:
    void OnInit() override;

private:
    engine::Handle<engine::GameObject> m_PoolsHolder;
    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> m_PoolDic;
};

}  // namespace framework
