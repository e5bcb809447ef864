#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameEnums.h"

namespace hushvale {

// A card of the role choice: a look's picture, the in-use mark, and the advertisement mark
// of a locked look. Pressing a locked card offers a rewarded video that unlocks the look
// when watched to the end; pressing an unlocked one chooses it. Either way the panel hears
// of it through OnClickSelectedBtnAction.
class LookChoiceItem : public engine::Component {
public:
    using ClickAction = std::function<void(LookChoiceItem&)>;

    // The side this card's looks belong to.
    virtual CharactorType Kind() const = 0;

    void SetItem(int configID, engine::SpritePtr picture);
    void SetUnLock(bool unlocked);
    void SetSelected(bool selected);
    void OnClickSelectedBtn();

    bool IsLocked() const;
    bool IsSelected() const;
    engine::Image* Picture() const { return sp.Get(); }
    engine::Button* SelectedBtn() const { return selectedBtn.Get(); }

    ClickAction OnClickSelectedBtnAction;
    int charactorConfigID = 0;

protected:
    template <class T>
    static void RegisterAs(engine::ComponentRegistry& registry, std::string name) {
        registry.Register<T>(std::move(name))
            .Field("usingTag", &T::usingTag)
            .Field("usingTagText", &T::usingTagText)
            .Field("adTag", &T::adTag)
            .Field("selectedBtn", &T::selectedBtn)
            .Field("sp", &T::sp);
    }

    void Awake() override;

private:
    void Choose();
    void Notify();

    engine::Handle<engine::GameObject> usingTag;
    engine::Handle<engine::Text> usingTagText;
    engine::Handle<engine::GameObject> adTag;
    engine::Handle<engine::Button> selectedBtn;
    engine::Handle<engine::Image> sp;
};

}  // namespace hushvale
