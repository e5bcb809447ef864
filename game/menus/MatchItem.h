#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/match/GameEnums.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hushvale {

// One place of the lobby: empty and searching, or filled with a look and a name.
class MatchItem final : public engine::Component {
public:
    static constexpr float kFilledPictureScale = 0.9f;
    static constexpr float kFillSeconds = 0.1f;

    static void Register(engine::ComponentRegistry& registry);

    // Empty and searching, at its normal size.
    void Reset();
    void SetItem(CharactorType type, engine::SpritePtr picture, const std::string& name, bool isMine);
    void Show(bool shown);
    bool IsReady() const;
    void CancelReady();
    // Marks the place as counted ready.
    void SetReady();

    int MatchPosIndex = 0;

    bool IsMine() const { return isMine; }
    bool IsFilled() const;
    // The name the card shows, whoever it belongs to.
    std::string ShownName() const;
    engine::Image* Picture() const { return charactorImg.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::GameObject> ghostSelectedFlag;
    engine::Handle<engine::GameObject> manSelectedFlag;
    engine::Handle<engine::Image> charactorImg;
    engine::Handle<engine::Text> charactorText;
    engine::Handle<engine::Text> charactorMineText;
    engine::Handle<engine::GameObject> matchingObj;
    engine::Handle<engine::GameObject> readyFlagObj;
    bool isMine = false;
    engine::Vector3 charactorImgScale = engine::Vector3::One();
};

}  // namespace hushvale
