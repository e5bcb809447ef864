#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "framework/uieffects/GlassBlur.h"
#include "framework/uieffects/Qir_AUIPostprocess.h"

namespace framework {

// A frosted-glass backdrop: the raw image on its object shows a blur of the UI under
// its window, from the UI camera's post-process texture, matched to where the image
// lies on the screen. It turns the camera's post-processing on. Its window must be on
// the special-effect layer, or the window itself would be in what it blurs; that, and
// a missing window, are logged once and the glass works on.
class Qir_UIGlass final : public Qir_AUIPostprocess {
public:
    explicit Qir_UIGlass(const GlassBlurDef& blur = {}) : m_blur(blur) {}

    engine::RawImage* rawImage() const { return m_RawImage.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnPostprocessing(const PostprocessFrame& frame) override;

private:
    void CheckWindow() const;
    void ShowBlurred(engine::TextureId blurred, engine::Vector2 screenSize);

    engine::Handle<engine::RawImage> m_RawImage;
    GlassBlur m_blur;
    engine::TextureId m_blurred;       // the last blur, in the blur's own target
    uint64_t m_blurredPicture = 0;     // the fingerprint of the picture it was made from
    bool m_reportedNoTargets = false;
};

}  // namespace framework
