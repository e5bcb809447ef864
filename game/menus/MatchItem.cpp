/*
 * Keeps one lobby place in step with its state by switching objects on and off. Reset puts it into
 * the searching state, SetItem fills it, and the ready calls toggle a flag on top. Apart from
 * isMine, the state is not stored: IsReady and IsFilled read it back from the active flags of
 * readyFlagObj and matchingObj, so code that toggles those objects also changes what these methods
 * answer.
 */
#include "game/menus/MatchItem.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/SetShown.h"

namespace hushvale {
namespace {

constexpr const char* kUnknownName = "????";

// The text is written even to a label that ends up hidden, which ShownName relies on when it falls
// back to the other label.
void SetTextShown(engine::Text* text, const std::string& value, bool shown) {
    if (!text) return;
    text->SetText(value);
    text->gameObject().SetActive(shown);
}

}  // namespace

void MatchItem::Register(engine::ComponentRegistry& registry) {
    registry.Register<MatchItem>("MatchItem")
        .Field("ghostSelectedFlag", &MatchItem::ghostSelectedFlag)
        .Field("manSelectedFlag", &MatchItem::manSelectedFlag)
        .Field("charactorImg", &MatchItem::charactorImg)
        .Field("charactorText", &MatchItem::charactorText)
        .Field("charactorMineText", &MatchItem::charactorMineText)
        .Field("matchingObj", &MatchItem::matchingObj)
        .Field("readyFlagObj", &MatchItem::readyFlagObj)
        .Field("MatchPosIndex", &MatchItem::MatchPosIndex);
}

void MatchItem::Awake() {
    // Taken once, before a fill tween has shrunk the picture; SetItem starts from this scale each
    // time, so repeated fills do not shrink it further.
    if (engine::Image* picture = charactorImg.Get()) charactorImgScale = picture->transform().localScale();
    if (engine::Text* mine = charactorMineText.Get()) mine->gameObject().SetActive(false);
}

void MatchItem::Reset() {
    isMine = false;
    if (engine::Text* text = charactorText.Get()) text->SetText(kUnknownName);
    if (engine::Text* mine = charactorMineText.Get()) mine->SetText(kUnknownName);
    if (engine::Image* picture = charactorImg.Get()) {
        // A fill tween still running would keep writing the scale of a picture that is no longer
        // shown.
        engine::Tween::KillTweensOf(picture->transform());
        picture->gameObject().SetActive(false);
    }
    SetShown(matchingObj, true);
    SetShown(ghostSelectedFlag, false);
    SetShown(manSelectedFlag, false);
    SetShown(readyFlagObj, false);
    transform().SetLocalScale(engine::Vector3::One());
}

// Fills the place. The side flags mark only the player's own place, so both stay off for the
// others, whichever side they are on.
void MatchItem::SetItem(CharactorType type, engine::SpritePtr picture, const std::string& name, bool mine) {
    isMine = mine;
    SetShown(ghostSelectedFlag, mine && type == CharactorType::Ghost);
    SetShown(manSelectedFlag, mine && type == CharactorType::Man);
    SetTextShown(charactorText.Get(), name, !mine);
    SetTextShown(charactorMineText.Get(), name, mine);
    SetShown(matchingObj, false);
    engine::Image* image = charactorImg.Get();
    if (!image) return;
    image->SetSprite(std::move(picture));
    image->SetNativeSize();
    image->gameObject().SetActive(true);
    // Settles into its frame as it arrives.
    engine::Transform& shown = image->transform();
    // A place can be filled again before the last tween ends, and two tweens would fight over one
    // scale.
    engine::Tween::KillTweensOf(shown);
    shown.SetLocalScale(charactorImgScale);
    // An authored scale of 2 goes to 1.8 in a tenth of a second.
    engine::Tween::Scale(shown, charactorImgScale * kFilledPictureScale, kFillSeconds)
        .SetEase(engine::Ease::Linear);
}

void MatchItem::Show(bool shown) {
    gameObject().SetActive(shown);
}

// A place without a flag object counts as not ready.
bool MatchItem::IsReady() const {
    const engine::GameObject* flag = readyFlagObj.Get();
    return flag && flag->activeSelf();
}

void MatchItem::CancelReady() {
    SetShown(readyFlagObj, false);
}

void MatchItem::SetReady() {
    SetShown(readyFlagObj, true);
}

// Filled means that the searching object exists and is off; without that object the place reports
// itself as not filled.
bool MatchItem::IsFilled() const {
    const engine::GameObject* searching = matchingObj.Get();
    return searching && !searching->activeSelf();
}

std::string MatchItem::ShownName() const {
    const engine::Text* text = isMine ? charactorMineText.Get() : charactorText.Get();
    // Without a label for the player's own name, the common one still holds it, since SetItem
    // writes both.
    if (!text) text = charactorText.Get();
    return text ? text->text() : std::string();
}

}  // namespace hushvale
