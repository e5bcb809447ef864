/*
 * Moves the object once, on Awake, from its design position to the adapted one, each axis by its
 * own flag.
 */
#include "framework/util/QirUIAdaptDesign.h"

#include "engine/core/Transform.h"
#include "framework/util/Qir_ScreenAdaptTool.h"

namespace framework {

void QirUIAdaptDesign::Awake() {
    engine::Vector3 position = transform().localPosition();
    // Recorded before the enabled check, so designPosition() answers for a disabled component too.
    m_DesignPos = position.xy();
    if (!enabled()) return;
    if (m_adaptX) position.x = Qir_ScreenAdaptTool::LengthFromWidth(m_DesignPos.x);
    if (m_adaptY) position.y = Qir_ScreenAdaptTool::LengthFromHeight(m_DesignPos.y);
    transform().SetLocalPosition(position);
}

}  // namespace framework
