#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "framework/core/SceneSingleton.h"

namespace engine {
class FrameAnimator;
class Template;
class Transform;
}  // namespace engine

namespace hushvale {

// The pool of named one-shot effects of the match map, made at boot and never grown: a
// request while every copy of a name is busy shows nothing. The effects are the templates
// in "Effects/Animated" (each plays the animation state named like its template) and
// "Effects/Static" (still pictures); a copy is busy from the request until it hides.
class GameEffController final : public framework::SceneSingleton<GameEffController> {
public:
    static constexpr std::string_view kAnimatedFolder = "Effects/Animated";
    static constexpr std::string_view kStaticFolder = "Effects/Static";
    static constexpr int kAttackDoorCopies = 5;
    static constexpr int kBurstCopies = 10;  // shocks and misses come in crowds
    static constexpr int kDefaultCopies = 3;
    static constexpr int kStaticCopies = 1;
    static constexpr int kAnimatedOrder = 15;
    static constexpr int kStaticOrder = 16;

    // How many copies of an animated effect the pool holds.
    static int CopiesFor(std::string_view effName);

    // For `second` seconds, or until its animation ends when `second` is 0 or less. Null when
    // the name is unknown or every copy is busy.
    engine::FrameAnimator* PlayEff(std::string_view effName, engine::Vector3 pos, int second);
    // A still effect; with `second` 0 or less it stays until its user hides it.
    engine::Transform* PlayStaticEff(std::string_view effName, engine::Vector3 pos, int second);
    // Plays at `localPos` under `followObj` until its animation ends, then comes back to the pool.
    void PlayFollowEff(engine::Transform& followObj, std::string_view effName, engine::Vector3 localPos);

    // Copies in the pool of that name; 0 for an unknown one.
    size_t EffCopyCount(std::string_view effName) const;
    size_t StaticEffCopyCount(std::string_view effName) const;

protected:
    void OnInit() override;

private:
    struct EffCopy {
        engine::Handle<engine::GameObject> object;
        engine::RoutineId hiding = 0;
    };
    using EffPool = std::map<std::string, std::vector<EffCopy>, std::less<>>;

    void FillPool(EffPool& pool, const engine::Template& effect, int copies, int sortingOrder, bool animated);
    EffCopy* GetFreeEffObj(EffPool& pool, std::string_view effName, engine::Vector3 pos);
    void StartHiding(EffCopy& copy, engine::Routine hiding);
    engine::Routine HideWhenPlayed(engine::Handle<engine::FrameAnimator> animator, std::string state);
    engine::Routine HideAfter(engine::Handle<engine::GameObject> object, int seconds);
    void Hide(engine::GameObject* object);
    static size_t CountOf(const EffPool& pool, std::string_view effName);

    std::vector<std::shared_ptr<engine::Template>> EffObjs;
    std::vector<std::shared_ptr<engine::Template>> StaticEffObjs;
    EffPool EffObjDict;
    EffPool StaticEffObjDict;
};

}  // namespace hushvale
