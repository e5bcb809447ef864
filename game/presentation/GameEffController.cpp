/*
 * Builds two pools of inactive effect copies at init, one animated and one still, and lends a copy
 * out on each request. A request goes through GetFreeEffObj, which resets, places and activates a
 * copy, and then usually through StartHiding, which runs a routine that ends in Hide. The copy's
 * own active flag is the only busy mark: Hide clears it, and that alone makes the copy available
 * again. Both pools are filled once, so the pointers handed out between these methods stay valid.
 */
#include "game/presentation/GameEffController.h"

#include <utility>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"  // the handles Tween declares need it complete

namespace hushvale {
namespace {

constexpr std::string_view kAttackDoorMark = "攻击门";
constexpr std::string_view kShockMark = "猎梦者震撼";
constexpr std::string_view kMissMark = "Miss";
constexpr float kOneSecond = 1.0f;

}  // namespace

// Matches the marks anywhere in the name, case-sensitively, and the first match decides. A name
// holding both the first mark and "Miss" gets 5 copies, not 10.
int GameEffController::CopiesFor(std::string_view effName) {
    if (effName.find(kAttackDoorMark) != std::string_view::npos) return kAttackDoorCopies;
    if (effName.find(kShockMark) != std::string_view::npos ||
        effName.find(kMissMark) != std::string_view::npos)
        return kBurstCopies;
    return kDefaultCopies;
}

void GameEffController::OnInit() {
    engine::Resources& resources = engine::Resources::For(engine());
    EffObjs = resources.LoadAll<engine::Template>(kAnimatedFolder);
    StaticEffObjs = resources.LoadAll<engine::Template>(kStaticFolder);
    for (const auto& effect : EffObjs)
        FillPool(EffObjDict, *effect, CopiesFor(effect->root().name), kAnimatedOrder, true);
    for (const auto& effect : StaticEffObjs)
        FillPool(StaticEffObjDict, *effect, kStaticCopies, kStaticOrder, false);
}

// The list enters the map only after the last copy is made, so an effect that is left out has no
// entry at all: requests for it find nothing and its count is 0. A second template of the same
// name would replace the first one's list.
void GameEffController::FillPool(EffPool& pool, const engine::Template& effect, int copies, int sortingOrder,
                                 bool animated) {
    const std::string& name = effect.root().name;
    std::vector<EffCopy> list;
    for (int i = 0; i < copies; ++i) {
        engine::GameObject* copy =
            engine::Instantiator::Instantiate(effect, scene(), {.parent = &transform()});
        // Inactive means free, so a new copy must start that way to be found.
        copy->SetActive(false);
        // Every copy is alike, so the first one tells.
        if (animated && !copy->GetComponent<engine::FrameAnimator>()) {
            engine::Log::Error("GameEffController: the effect '" + name +
                               "' has no FrameAnimator; it is left out");
            scene().Destroy(*copy);
            // Reached only on the first pass, when `list` is still empty, so no other copy needs
            // destroying.
            return;
        }
        if (auto* sprite = copy->GetComponent<engine::SpriteRenderer>())
            sprite->SetSortingOrder(sortingOrder);
        list.push_back({engine::Handle<engine::GameObject>(copy)});
    }
    pool[name] = std::move(list);
}

// The effect name serves twice, as the pool key and as the animation state to play. The animator
// is used without a check because FillPool keeps no animated effect that lacks one.
engine::FrameAnimator* GameEffController::PlayEff(std::string_view effName, engine::Vector3 pos, int second) {
    EffCopy* copy = GetFreeEffObj(EffObjDict, effName, pos);
    if (!copy) return nullptr;
    auto* animator = copy->object.Get()->GetComponent<engine::FrameAnimator>();
    animator->Play(effName, 0.0f);
    if (second > 0) {
        StartHiding(*copy, HideAfter(copy->object, second));
    } else {
        // The routine gets its own string, because it runs on after this call while `effName` only
        // views the caller's text.
        StartHiding(*copy,
                    HideWhenPlayed(engine::Handle<engine::FrameAnimator>(animator), std::string(effName)));
    }
    return animator;
}

engine::Transform* GameEffController::PlayStaticEff(std::string_view effName, engine::Vector3 pos,
                                                    int second) {
    EffCopy* copy = GetFreeEffObj(StaticEffObjDict, effName, pos);
    if (!copy) return nullptr;
    // Without a positive `second` no routine is started, so the copy stays busy until something
    // else deactivates it.
    if (second > 0) StartHiding(*copy, HideAfter(copy->object, second));
    return &copy->object.Get()->transform();
}

void GameEffController::PlayFollowEff(engine::Transform& followObj, std::string_view effName,
                                      engine::Vector3 localPos) {
    // The zero position is a placeholder, replaced by `localPos` once the parent is set. Passing 0
    // seconds selects HideWhenPlayed, whose final Hide takes the copy back from `followObj`.
    engine::FrameAnimator* animator = PlayEff(effName, engine::Vector3::Zero(), 0);
    if (!animator) return;
    engine::Transform& effect = animator->transform();
    effect.SetParent(&followObj, false);
    effect.SetLocalPosition(localPos);
}

size_t GameEffController::EffCopyCount(std::string_view effName) const {
    return CountOf(EffObjDict, effName);
}

size_t GameEffController::StaticEffCopyCount(std::string_view effName) const {
    return CountOf(StaticEffObjDict, effName);
}

size_t GameEffController::CountOf(const EffPool& pool, std::string_view effName) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = pool.find(effName);
    return found == pool.end() ? 0 : found->second.size();
}

// A copy is busy while it is active itself: one following an object that is hidden is
// still playing there, not free.
GameEffController::EffCopy* GameEffController::GetFreeEffObj(EffPool& pool, std::string_view effName,
                                                             engine::Vector3 pos) {
    const auto found = pool.find(effName);
    if (found == pool.end()) return nullptr;
    for (EffCopy& copy : found->second) {
        engine::GameObject* object = copy.object.Get();
        // A copy whose object has been destroyed is passed over for good; nothing replaces it.
        if (!object || object->activeSelf()) continue;
        // A copy can be deactivated from outside while its hiding routine still waits. If a
        // 5-second effect were hidden after 2 seconds and reused at once, the old routine would
        // cut the new showing short 3 seconds later.
        StopRoutine(std::exchange(copy.hiding, 0));
        engine::Transform& transform = object->transform();
        // Tweens and scale left by the previous use would otherwise carry over into this one. Both
        // are cleared before activation, so the copy appears in its plain state.
        engine::Tween::KillTweensOf(transform);
        transform.SetLocalScale(engine::Vector3::One());
        transform.SetPosition(pos);
        object->SetActive(true);
        return &copy;
    }
    return nullptr;
}

void GameEffController::StartHiding(EffCopy& copy, engine::Routine hiding) {
    // The id is kept in the copy so that GetFreeEffObj can stop this routine at the next use.
    copy.hiding = StartRoutine(std::move(hiding));
}

// Waits in two steps: first until the animator reports the requested state, then until that state
// has played through once. Checking the time alone could read the progress of whatever state was
// current before. A destroyed animator satisfies both waits, so the routine ends instead of
// hanging.
engine::Routine GameEffController::HideWhenPlayed(engine::Handle<engine::FrameAnimator> animator,
                                                  std::string state) {
    engine::Wait started = engine::Wait::Until([animator, state] {
        const engine::FrameAnimator* played = animator.Get();
        return !played || played->IsName(state);
    });
    co_yield std::move(started);
    engine::Wait ended = engine::Wait::Until([animator] {
        const engine::FrameAnimator* played = animator.Get();
        return !played || played->normalizedTime() >= 1.0f;
    });
    co_yield std::move(ended);
    if (engine::FrameAnimator* played = animator.Get()) Hide(&played->gameObject());
}

// Waits in one-second steps, so 3 means three waits. The handle is resolved only after the last
// one, and Hide accepts the null it gives if the object is gone by then.
engine::Routine GameEffController::HideAfter(engine::Handle<engine::GameObject> object, int seconds) {
    for (int i = 0; i < seconds; ++i) co_yield engine::Wait::Seconds(kOneSecond);
    Hide(object.Get());
}

// A copy that followed an object comes back under the pool, so it never dies with that object.
void GameEffController::Hide(engine::GameObject* object) {
    if (!object) return;
    if (object->transform().parent() != &transform()) object->transform().SetParent(&transform(), false);
    object->SetActive(false);
}

}  // namespace hushvale
