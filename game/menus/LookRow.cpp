/*
 * Builds and drives one side's row of look cards with their animated models. Build must run first:
 * it clones a card per usable look and prepares a hidden model for each id. Refresh then brings
 * the card marks in line with the save, and PlayModel shows the chosen model and starts its
 * animation. Cards and models are kept through handles, so each use checks that the object still
 * exists.
 */
#include "game/menus/LookRow.h"

#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameData.h"
#include "game/menus/AnimatorUIImage.h"
#include "game/menus/LookChoiceItem.h"
#include "game/menus/LookSave.h"
#include "game/menus/MenuServices.h"

namespace hushvale {
namespace {

bool IsMan(CharactorType kind) {
    return kind == CharactorType::Man;
}

}  // namespace

// Adds to the row without clearing it, so a second call would append more cards. A look without a
// model name gets no card.
void LookRow::Build(engine::Scene& scene, const std::vector<Look>& looks, const Places& places,
                    const std::function<void(LookChoiceItem&)>& onClick) {
    if (!places.cardTemplate || !places.cardParent || !places.modelRoot) {
        engine::Log::Error("the role choice misses its card template or roots");
        return;
    }
    for (const Look& look : looks) {
        if (look.model.empty()) {
            engine::Log::Info(look.picture + (IsMan(m_kind) ? "角色动画为空" : "鬼角色动画为空"));
            continue;
        }
        engine::GameObject* copy =
            engine::Instantiator::Clone(places.cardTemplate->gameObject(), {.parent = places.cardParent});
        auto* card = copy ? copy->GetComponent<LookChoiceItem>() : nullptr;
        if (!card) continue;
        card->SetItem(look.id, MenuServices::UiSprite(look.picture));
        card->OnClickSelectedBtnAction = onClick;
        m_cards.emplace_back(card);
        // Models are keyed by look id, so a repeated id keeps its extra card but shares the first
        // model.
        if (m_models.contains(look.id)) {
            engine::Log::Info(IsMan(m_kind) ? "the same animator name in totalAnimatorDict"
                                            : "the same animator name in totalGhostAnimatorDict");
            continue;
        }
        AddModel(scene, look, *places.modelRoot);
    }
}

void LookRow::AddModel(engine::Scene& scene, const Look& look, engine::Transform& root) {
    const auto found = engine::Resources::For(scene.engine()).Load<engine::Template>(look.model);
    if (!found) {
        engine::Log::Error("the role choice: no model template '" + look.model + "'");
        return;
    }
    // Each model gets a holder named after its id, such as "Model7" for look 7. Showing or hiding
    // the holder switches the model and its interface image together.
    engine::GameObject& holder = scene.CreateGameObject("Model" + std::to_string(look.id), &root);
    engine::RectTransform::Ensure(holder).StretchToParent();
    auto* shown = holder.AddComponent<AnimatorUIImage>();
    engine::GameObject* model =
        engine::Instantiator::Instantiate(*found, scene, {.parent = &holder.transform()});
    if (!model) return;
    // A model without a sprite renderer on its root is simply not mirrored.
    if (auto* renderer = model->GetComponent<engine::SpriteRenderer>()) shown->Follow(*renderer);
    // Either animation handle may be null; PlayModel uses whichever the model has.
    m_models[look.id] = {&holder, model->GetComponent<engine::FrameAnimator>(),
                         model->GetComponent<engine::SkeletonAnimation>()};
    // Hidden until PlayModel picks it, otherwise all the models would show on top of each other.
    holder.SetActive(false);
}

void LookRow::Refresh(GameData& save) {
    const std::vector<LookChoiceItem*> cards = Cards();
    const int choice = LookSave::Choice(save, m_kind);
    // With nothing unlocked yet, the first card becomes both unlocked and chosen, so the player
    // has a look to use. An empty row has no first card and is left out.
    if (LookSave::IsNoneUnlocked(save, m_kind) && !cards.empty()) {
        LookChoiceItem& first = *cards.front();
        LookSave::SetChoice(save, m_kind, first.charactorConfigID);
        LookSave::Unlock(save, m_kind, first.charactorConfigID);
        // Compared with the first card itself, because `choice` was read before SetChoice and may
        // be out of date here.
        for (LookChoiceItem* card : cards) card->SetSelected(card == &first);
    } else {
        for (LookChoiceItem* card : cards) card->SetSelected(card->charactorConfigID == choice);
    }
    // Runs after the possible unlock above, so the first card already loses its advertisement mark
    // in this pass. This method changes the save data but does not call Save itself.
    for (LookChoiceItem* card : cards)
        card->SetUnLock(LookSave::IsUnlocked(save, m_kind, card->charactorConfigID));
}

// Exactly the holder with this id is left active, so an id without a model hides them all.
void LookRow::PlayModel(int id) {
    for (auto& [lookId, model] : m_models) {
        if (engine::GameObject* holder = model.holder.Get()) holder->SetActive(lookId == id);
    }
    const auto found = m_models.find(id);
    // A model under a hidden side has not woken yet: it plays once its side shows.
    const engine::GameObject* holder = found == m_models.end() ? nullptr : found->second.holder.Get();
    // The holder is active by now, but a hidden parent still keeps it from running. The choice of
    // holder stands, while starting the animation takes another call once the side is visible.
    if (!holder || !holder->activeInHierarchy()) return;
    const std::string number = std::to_string(id);
    // For look 7 this plays "7_idle" on the survivor side and "7" on the ghost side.
    if (engine::FrameAnimator* frames = found->second.frames.Get())
        frames->Play(IsMan(m_kind) ? number + "_idle" : number);
    else if (engine::SkeletonAnimation* skeleton = found->second.skeleton.Get()) {
        // Track 0, looping; the name depends on the side and not on the id.
        skeleton->animationState().SetAnimation(0, IsMan(m_kind) ? "run" : "idle", true);
        skeleton->ShowPose();
    }
    // The model is drawn from the frame it is chosen, the menu's first included.
    if (auto* shown = holder->GetComponent<AnimatorUIImage>()) shown->ShowSourcePicture();
}

// Drops cards destroyed since Build, so callers get no null pointers and the list may be shorter
// than what was built.
std::vector<LookChoiceItem*> LookRow::Cards() const {
    std::vector<LookChoiceItem*> cards;
    for (const auto& handle : m_cards) {
        if (LookChoiceItem* card = handle.Get()) cards.push_back(card);
    }
    return cards;
}

// Uses the holder's own flag, so it names the chosen model even while the whole side is hidden; -1
// means none is chosen.
int LookRow::ShownModel() const {
    for (const auto& [lookId, model] : m_models) {
        const engine::GameObject* holder = model.holder.Get();
        if (holder && holder->activeSelf()) return lookId;
    }
    return -1;
}

}  // namespace hushvale
