#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/match/GameEnums.h"

namespace engine {
class FrameAnimator;
class GameObject;
class Scene;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace hushvale {

class GameData;
class LookChoiceItem;

// One side of the role choice: a card per look, in authored order, and each look's model,
// of which only the chosen one shows.
class LookRow final {
public:
    struct Look {
        int id = 0;
        std::string picture;  // interface sprite
        std::string model;    // template path
    };
    struct Places {
        LookChoiceItem* cardTemplate = nullptr;
        engine::Transform* cardParent = nullptr;
        engine::Transform* modelRoot = nullptr;
    };

    explicit LookRow(CharactorType kind) : m_kind(kind) {}

    // A look without a model gets no card.
    void Build(engine::Scene& scene, const std::vector<Look>& looks, const Places& places,
               const std::function<void(LookChoiceItem&)>& onClick);
    // Marks the saved choice and the locked looks; on the first run the first look is
    // unlocked and chosen.
    void Refresh(GameData& save);
    // Shows only the model of that look, playing.
    void PlayModel(int id);

    std::vector<LookChoiceItem*> Cards() const;
    // The look whose model shows; -1 when none does.
    int ShownModel() const;

private:
    struct Model {
        engine::Handle<engine::GameObject> holder;
        engine::Handle<engine::FrameAnimator> frames;
        engine::Handle<engine::SkeletonAnimation> skeleton;
    };

    void AddModel(engine::Scene& scene, const Look& look, engine::Transform& root);

    CharactorType m_kind;
    std::vector<engine::Handle<LookChoiceItem>> m_cards;
    std::map<int, Model> m_models;
};

}  // namespace hushvale
