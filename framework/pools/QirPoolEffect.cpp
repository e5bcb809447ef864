#include "framework/pools/QirPoolEffect.h"

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/core/QirLoop.h"

namespace framework {

void QirPoolEffect::OnDisable() {
    m_isDisabling = true;
    QirEffect::OnDisable();
    m_isDisabling = false;
}

void QirPoolEffect::OnStop() {
    if (m_isDisabling) {
        PutBackNextFrame();
    } else {
        PutBack();
    }
}

void QirPoolEffect::PutBack() {
    // The callback clears itself on success, so hold a copy while it runs.
    const auto putback = m_poolContext ? m_poolContext->putback : nullptr;
    if (putback) putback(*this);
}

void QirPoolEffect::PutBackNextFrame() {
    // At the end of a run there is no next frame, and no main loop to ask.
    if (!m_poolContext || !m_poolContext->putback || scene().IsTearingDown()) return;
    QirLoop::DispatchMainQueue([self = engine::Handle<QirPoolEffect>(this)] {
        if (self && !self->IsPlaying()) self->PutBack();
    });
}

void QirPoolEffect::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Register<QirPoolEffect>("QirPoolEffect");
    AddEffectFields(type)
        .Field("preInitCount", &QirPoolEffect::m_preInitCount)
        .Field("increaseCount", &QirPoolEffect::m_increaseCount)
        .Field("maxCount", &QirPoolEffect::m_maxCount);
}

}  // namespace framework
