#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;
class RectTransform;

// A clickable element. It raises onClick when a press that began on it is released
// over it (see EventSystem), and tints its target graphic (by default the graphic on
// its own object) for the normal, highlighted, pressed and disabled states. It is
// disabled while not interactable or under a canvas group that is not interactable.
// Open for extension: a subclass may add to the pointer handlers and call them.
class Button : public UiBehaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Event<>& onClick() { return m_onClick; }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors) { m_colors = colors; }
    // None set: the graphic on its own object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    State state() const;
    // A press that comes from a key or a gamepad rather than a pointer: clicks as a pointer
    // released over it does, and only when a pointer's click would.
    void Press();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TintFor(State state) const;
    void RefreshState();
    void StartTransition(bool instant);
    void ApplyTint(Color tint);

    Event<> m_onClick;
    bool m_interactable = true;
    ColorBlock m_colors;
    mutable Handle<Graphic> m_targetGraphic;  // looked up on first use unless assigned
    bool m_targetAssigned = false;
    Handle<RectTransform> m_rect;
    int m_pressCount = 0;  // pointers holding it down
    int m_hoverCount = 0;  // pointers over it
    State m_shownState = State::Normal;
    Color m_fadeFrom = Color::White();
    Color m_fadeTo = Color::White();
    float m_fadeElapsed = 0.0f;
};

}  // namespace engine
