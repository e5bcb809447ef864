#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace framework {

class Qir_IEffectPart;

// A UI effect that stops itself: playing shows its object and plays every part under
// it; it stops after a fixed lifetime when one is set, or else once no part is alive.
// Stopped, its object is inactive. Disabling a playing effect stops it.
class Qir_AUIEffect : public engine::Component {
public:
    struct RenderInfo {
        int sortingOrder = 0;
    };
    static constexpr float kNoLifetime = -1.0f;
    static constexpr const char* kUiLayerName = "UI";

    // Both read when the effect is created.
    void SetUseRenderInfo(bool use) { m_useRenderInfo = use; }
    void SetRenderInfo(const RenderInfo& info) { m_renderInfo = info; }
    bool checkDisable() const { return m_checkDisable; }
    void SetCheckDisable(bool check) { m_checkDisable = check; }
    // Seconds of game time; not positive: until the parts are done.
    void SetLifeTimeMax(float seconds) { m_LifeTimeMax = seconds; }
    float lifeTimeMax() const { return m_LifeTimeMax; }

    // Once: moves the subtree to the UI layer, finds the parts (inactive ones too) and,
    // when asked, gives every sprite renderer under it the render info's draw order.
    virtual void Init();
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }
    // Counts the lifetime, or looks for live parts; stops the effect when it is over.
    virtual void CheckDisable(float deltaTime);

protected:
    void Awake() override { Init(); }
    void Update() override;
    void OnDisable() override;

private:
    // Everything Stop does but hiding the object.
    void Halt();
    template <class Call>
    void ForEachPart(Call call) const;
    bool AnyPartAlive() const;

    bool m_useRenderInfo = false;
    RenderInfo m_renderInfo;
    bool m_checkDisable = true;
    float m_LifeTimeMax = kNoLifetime;
    float m_LifeTimer = 0.0f;
    std::vector<engine::Handle<engine::Component>> m_parts;
    bool m_IsInit = false;
    bool m_IsPlaying = false;
};

}  // namespace framework
