#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/ComponentTypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/MatchInfo.h"

namespace hushvale {

struct SpriteRef;

// A small head of the HUD's roster rows: the look's head picture, the name under the
// player's own head only, and a death mark once that character died.
class RosterHeadItem : public engine::Component {
public:
    const MatchInfo* Info() const { return m_hasInfo ? &matchInfo : nullptr; }
    bool IsDeathShown() const;
    // Forgets the roster place.
    virtual void Clear();

protected:
    template <class C>
    static engine::ComponentTypeBuilder<C> RegisterFields(engine::ComponentTypeBuilder<C> builder) {
        builder.Field("head", &RosterHeadItem::head)
            .Field("nameText", &RosterHeadItem::nameText)
            .Field("deathTag", &RosterHeadItem::deathTag);
        return builder;
    }

    void Show(const MatchInfo& info, bool isMine, const SpriteRef* headSprite);
    // The death mark shows when the id is this head's character.
    void OnDeathOf(int charactorId);
    bool Holds(int charactorId) const { return m_hasInfo && matchInfo.CharactorID == charactorId; }

    engine::Handle<engine::Image> head;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::GameObject> deathTag;
    MatchInfo matchInfo;

private:
    bool m_hasInfo = false;
};

}  // namespace hushvale
