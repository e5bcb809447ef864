#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationLibrary;

// Turns a parsed library document into clips. Goes on past what it can: a clip with a
// wrong name, rate or frame list is left out, a wrong event is left out, a wrong loop flag
// stays false. Only a document without a usable header or clip list gives nothing.
class AnimationLibraryReader final {
public:
    // A hostile file cannot ask for millions of frames with one numbered run.
    static constexpr int kMaxFramesPerClip = 4096;

    explicit AnimationLibraryReader(std::string_view path);

    // Logs one error line per problem.
    std::unique_ptr<AnimationLibrary> Read(const nlohmann::json& document);

private:
    bool ReadHeader(const nlohmann::json& document);
    std::vector<std::string> ReadSkins(const nlohmann::json& document);
    std::vector<AnimationClip> ReadClips(const nlohmann::json& list);
    std::optional<AnimationClip> ReadClip(const nlohmann::json& json, std::string where);
    bool ReadRate(const nlohmann::json& json, const std::string& where, AnimationClip& clip);
    bool ReadFrames(const nlohmann::json& json, const std::string& where, AnimationClip& clip);
    bool ReadFrame(const nlohmann::json& json, const std::string& where, std::vector<SpriteRef>& frames);
    bool ReadNumberedRun(const nlohmann::json& json, const std::string& where,
                         std::vector<SpriteRef>& frames);
    void ReadEvents(const nlohmann::json& json, const std::string& where, AnimationClip& clip);
    std::optional<std::string> ReadAtlas(const nlohmann::json& json, const std::string& where);

    void Problem(const std::string& where, const std::string& what);
    void UnknownKeys(const nlohmann::json& object, const std::string& where,
                     std::initializer_list<std::string_view> known);

    std::string m_path;
    std::string m_atlas;  // of frames that name no atlas
};

}  // namespace engine
