/*
 * Builds a root canvas and hangs labels and boxes under it. Both kinds of element go through one
 * placing helper, so they share the same coordinates and differ only in the component added
 * afterwards. The root that Make returns can serve as the parent for the other two.
 */
#include "app/OverlayCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hushvale {
namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};

// Both anchors and the pivot are the same corner, so `at` is the offset between the two top-left
// corners and the size delta is the size itself. At {10, -20} with size {200, 50}, the object
// covers x from 10 to 210 and y from -20 down to -70.
engine::GameObject& Place(engine::GameObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& object = parent.scene().CreateGameObject(name, &parent.transform());
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetPivot(kTopLeft);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return object;
}

}  // namespace

engine::GameObject& OverlayCanvas::Make(engine::Scene& scene, const char* name) {
    engine::GameObject& root = scene.CreateGameObject(name);
    root.AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    return root;
}

engine::Text& OverlayCanvas::AddLabel(engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size,
                                      int fontSize) {
    engine::Text& label = *Place(parent, "Reading", at, size).AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetColor(kReadable);
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& OverlayCanvas::AddBox(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                     engine::Vector2 size, engine::Color color) {
    engine::Image& box = *Place(parent, name, at, size).AddComponent<engine::Image>();
    box.SetColor(color);
    box.SetRaycastTarget(false);
    return box;
}

}  // namespace hushvale
