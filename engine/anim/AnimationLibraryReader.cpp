/*
 * Checks a parsed animation document and builds an AnimationLibrary from it, logging each problem
 * with its place. Read takes the header first, since that proves "clips" is a list and sets the
 * default atlas that frames fall back on. A bad header rejects the document, a bad rate or frame
 * drops its clip, and a bad skin, event or loop value costs just that item. The place text grows
 * as the calls go deeper, so a message can name the exact element.
 */
#include "engine/anim/AnimationLibraryReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/resources/FieldPath.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The pointer refers into the document. A key whose value is JSON null counts as present, so
// callers report a wrong type instead of "missing".
const Json* Member(const Json& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool IsNonEmptyText(const Json& json) {
    return json.is_string() && !json.get_ref<const std::string&>().empty();
}

bool IsWholeNumberIn(const Json& json, int64_t low, int64_t high) {
    // A number written as 3.0 is stored as floating point and is refused here.
    if (!json.is_number_integer()) return false;
    const int64_t value = json.get<int64_t>();
    return value >= low && value <= high;
}

std::string Range(int64_t low, int64_t high) {
    return "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

AnimationLibraryReader::AnimationLibraryReader(std::string_view path) : m_path(path) {}

std::unique_ptr<AnimationLibrary> AnimationLibraryReader::Read(const Json& document) {
    if (!ReadHeader(document)) return nullptr;
    std::vector<std::string> skins = ReadSkins(document);
    // at() would throw if "clips" were absent, but ReadHeader has already checked it.
    std::vector<AnimationClip> clips = ReadClips(document.at("clips"));
    return std::make_unique<AnimationLibrary>(m_path, std::move(clips), std::move(skins));
}

bool AnimationLibraryReader::ReadHeader(const Json& document) {
    if (!document.is_object()) {
        Problem("", "expected an object with \"formatVersion\" and \"clips\"");
        return false;
    }
    // Unknown keys are reported without failing the header, and this holds for clips, frames and
    // events too.
    UnknownKeys(document, "", {"formatVersion", "atlas", "skins", "clips"});
    const Json* version = Member(document, "formatVersion");
    if (!version) {
        Problem("formatVersion", "missing");
        return false;
    }
    if (!version->is_number_integer()) {
        Problem("formatVersion", "expected a whole number");
        return false;
    }
    // The version is settled before "clips" is looked at, so a document in another format gets one
    // clear message about its version.
    if (version->get<int64_t>() != AnimationLibrary::kFormatVersion) {
        Problem("formatVersion", "expected " + std::to_string(AnimationLibrary::kFormatVersion) + ", found " +
                                     version->dump());
        return false;
    }
    const Json* clips = Member(document, "clips");
    if (!clips || !clips->is_array()) {
        Problem("clips", clips ? "expected a list" : "missing");
        return false;
    }
    // Must be set before ReadClips, which uses it for frames that name no atlas. An "atlas" of the
    // wrong type is logged and becomes an empty name, and the document is still read.
    m_atlas = ReadAtlas(document, "").value_or("");
    return true;
}

// Never fails the library. Order is kept because the first accepted skin becomes the default:
// ["red", "", "red", "blue"] gives red and blue, with two problems logged.
std::vector<std::string> AnimationLibraryReader::ReadSkins(const Json& document) {
    std::vector<std::string> skins;
    const Json* list = Member(document, "skins");
    if (!list) return skins;
    if (!list->is_array()) {
        Problem("skins", "expected a list of names");
        return skins;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& skin = (*list)[i];
        const std::string where = FieldPath::Indexed("skins", i);
        if (!IsNonEmptyText(skin)) {
            Problem(where, "expected a name");
        } else if (std::find(skins.begin(), skins.end(), skin.get<std::string>()) != skins.end()) {
            Problem(where, "'" + skin.get<std::string>() + "' appears twice");
        } else {
            skins.push_back(skin.get<std::string>());
        }
    }
    return skins;
}

std::vector<AnimationClip> AnimationLibraryReader::ReadClips(const Json& list) {
    std::vector<AnimationClip> clips;
    for (size_t i = 0; i < list.size(); ++i) {
        // The index is the position in the file, which can differ from the position in the result
        // once a clip has been dropped.
        std::optional<AnimationClip> clip = ReadClip(list[i], FieldPath::Indexed("clips", i));
        if (!clip) continue;
        // Compares with accepted clips only, so a clip that was rejected does not reserve its name
        // for later ones.
        const bool taken = std::any_of(clips.begin(), clips.end(),
                                       [&](const AnimationClip& other) { return other.name == clip->name; });
        if (taken) {
            Problem(FieldPath::Indexed("clips", i),
                    "a second clip named '" + clip->name + "'; the first is kept");
            continue;
        }
        clips.push_back(std::move(*clip));
    }
    return clips;
}

std::optional<AnimationClip> AnimationLibraryReader::ReadClip(const Json& json, std::string where) {
    if (!json.is_object()) {
        Problem(where, "expected an object");
        return std::nullopt;
    }
    // The name is read first because the messages that follow include it: the first clip, named
    // walk, is then reported as "clips[0] (walk)".
    const Json* name = Member(json, "name");
    if (!name || !IsNonEmptyText(*name)) {
        Problem(FieldPath::Member(where, "name"), name ? "expected a name" : "missing");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = name->get<std::string>();
    where += " (" + clip.name + ")";
    UnknownKeys(json, where, {"name", "fps", "loop", "frames", "events"});
    if (const Json* loop = Member(json, "loop")) {
        if (loop->is_boolean()) {
            clip.loop = loop->get<bool>();
        } else {
            // The clip survives with loop left at its default, false.
            Problem(FieldPath::Member(where, "loop"), "expected true or false");
        }
    }
    // Frames must be read before events, whose frame numbers are checked against the frame count.
    // A bad rate ends the clip at once, so its frames are not examined.
    if (!ReadRate(json, where, clip) || !ReadFrames(json, where, clip)) return std::nullopt;
    ReadEvents(json, where, clip);
    return clip;
}

bool AnimationLibraryReader::ReadRate(const Json& json, const std::string& where, AnimationClip& clip) {
    const Json* fps = Member(json, "fps");
    const std::string at = FieldPath::Member(where, "fps");
    if (!fps) {
        Problem(at, "missing");
        return false;
    }
    // A value that is not a number becomes 0 and so fails the same test as a rate of zero.
    const double value = fps->is_number() ? fps->get<double>() : 0.0;
    if (!(value > 0.0) || !std::isfinite(value)) {
        Problem(at, "expected a number above 0");
        return false;
    }
    clip.framesPerSecond = static_cast<float>(value);
    return true;
}

bool AnimationLibraryReader::ReadFrames(const Json& json, const std::string& where, AnimationClip& clip) {
    const Json* frames = Member(json, "frames");
    const std::string at = FieldPath::Member(where, "frames");
    if (!frames || !frames->is_array() || frames->empty()) {
        Problem(at, frames ? "expected a list of at least one frame" : "missing");
        return false;
    }
    for (size_t i = 0; i < frames->size(); ++i) {
        // One bad entry rejects the whole clip. Events refer to frames by index, so leaving a
        // frame out would shift the ones after it.
        if (!ReadFrame((*frames)[i], FieldPath::Indexed(at, i), clip.frames)) return false;
    }
    // Counted after expansion, because a single numbered run can add many frames to the list.
    if (clip.frameCount() > kMaxFramesPerClip) {
        Problem(at, "more than " + std::to_string(kMaxFramesPerClip) + " frames");
        return false;
    }
    return true;
}

bool AnimationLibraryReader::ReadFrame(const Json& json, const std::string& where,
                                       std::vector<SpriteRef>& frames) {
    // A plain string is a sprite in the library's default atlas.
    if (IsNonEmptyText(json)) {
        frames.push_back({m_atlas, json.get<std::string>()});
        return true;
    }
    if (!json.is_object()) {
        Problem(where, "expected a sprite name, {\"atlas\", \"sprite\"} or {\"prefix\", \"count\"}");
        return false;
    }
    // The presence of "prefix" alone selects the numbered form, so a "sprite" key beside it is
    // reported as unknown.
    if (json.contains("prefix")) return ReadNumberedRun(json, where, frames);
    UnknownKeys(json, where, {"atlas", "sprite"});
    const std::optional<std::string> atlas = ReadAtlas(json, where);
    const Json* sprite = Member(json, "sprite");
    if (!sprite || !IsNonEmptyText(*sprite)) {
        Problem(FieldPath::Member(where, "sprite"), sprite ? "expected a sprite name" : "missing");
        return false;
    }
    // Checked after the sprite so that a bad atlas and a bad sprite are both reported in one pass.
    // ReadAtlas has already logged its own problem.
    if (!atlas) return false;
    frames.push_back({*atlas, sprite->get<std::string>()});
    return true;
}

bool AnimationLibraryReader::ReadNumberedRun(const Json& json, const std::string& where,
                                             std::vector<SpriteRef>& frames) {
    UnknownKeys(json, where, {"atlas", "prefix", "count", "first"});
    const std::optional<std::string> atlas = ReadAtlas(json, where);
    const Json& prefix = json.at("prefix");
    if (!IsNonEmptyText(prefix)) {
        Problem(FieldPath::Member(where, "prefix"), "expected the start of the sprite names");
        return false;
    }
    const Json* count = Member(json, "count");
    // Limiting the count before the loop keeps one entry from adding more frames than a clip may
    // hold.
    if (!count || !IsWholeNumberIn(*count, 1, kMaxFramesPerClip)) {
        Problem(FieldPath::Member(where, "count"), count ? Range(1, kMaxFramesPerClip) : "missing");
        return false;
    }
    // Artists may number frames from 1; "first" says where the numbers start.
    const Json* first = Member(json, "first");
    if (first && !IsWholeNumberIn(*first, 0, kMaxFramesPerClip)) {
        Problem(FieldPath::Member(where, "first"), Range(0, kMaxFramesPerClip));
        return false;
    }
    if (!atlas) return false;
    // With prefix "walk_", count 3 and first 1 the loop adds walk_1, walk_2 and walk_3. Without
    // "first" it adds walk_0 to walk_2. The numbers are not padded with zeros.
    const int64_t start = first ? first->get<int64_t>() : 0;
    const int64_t total = count->get<int64_t>();
    for (int64_t n = start; n < start + total; ++n)
        frames.push_back({*atlas, prefix.get<std::string>() + std::to_string(n)});
    return true;
}

void AnimationLibraryReader::ReadEvents(const Json& json, const std::string& where, AnimationClip& clip) {
    const Json* events = Member(json, "events");
    if (!events) return;
    const std::string at = FieldPath::Member(where, "events");
    if (!events->is_array()) {
        Problem(at, "expected a list");
        return;
    }
    // The highest frame an event may name: a clip of 8 frames accepts 0 to 7. It is never negative
    // here, since ReadFrames refuses an empty list.
    const int lastFrame = clip.frameCount() - 1;
    for (size_t i = 0; i < events->size(); ++i) {
        const Json& event = (*events)[i];
        const std::string place = FieldPath::Indexed(at, i);
        if (!event.is_object()) {
            Problem(place, "expected an object with \"frame\" and \"name\"");
            continue;
        }
        UnknownKeys(event, place, {"frame", "name"});
        const Json* frame = Member(event, "frame");
        const Json* name = Member(event, "name");
        // The else-if chain reports one problem per event, the frame before the name, and adds the
        // event only when both are good.
        if (!frame || !IsWholeNumberIn(*frame, 0, lastFrame)) {
            Problem(FieldPath::Member(place, "frame"), frame ? Range(0, lastFrame) : "missing");
        } else if (!name || !IsNonEmptyText(*name)) {
            Problem(FieldPath::Member(place, "name"), name ? "expected a name" : "missing");
        } else {
            clip.events.push_back({frame->get<int>(), name->get<std::string>()});
        }
    }
    // The sort gives the frame order that AnimationClip promises, and being stable it keeps file
    // order within a frame: 5 "a", 2 "b", 5 "c" becomes 2 "b", 5 "a", 5 "c".
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.frame < b.frame; });
}

std::optional<std::string> AnimationLibraryReader::ReadAtlas(const Json& json, const std::string& where) {
    const Json* atlas = Member(json, "atlas");
    // An absent key means the default atlas, while nullopt means a value of the wrong type that
    // has been logged.
    if (!atlas) return m_atlas;
    if (!atlas->is_string()) {
        Problem(FieldPath::Member(where, "atlas"), "expected an atlas name");
        return std::nullopt;
    }
    return atlas->get<std::string>();
}

void AnimationLibraryReader::Problem(const std::string& where, const std::string& what) {
    // An empty place stands for the document itself, so the message follows the path directly.
    Log::Error(m_path + ": " + (where.empty() ? what : where + ": " + what));
}

void AnimationLibraryReader::UnknownKeys(const Json& object, const std::string& where,
                                         std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Problem(FieldPath::Member(where, key), "unknown key");
    }
}

}  // namespace engine
