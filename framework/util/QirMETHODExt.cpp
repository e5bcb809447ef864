/*
 * Small independent helpers over transforms, graphics, scroll areas, text and routines. Those that
 * take an object by pointer accept null and then do nothing or return false, 0 or an empty list.
 * The position setters go through two templates that read the vector, change one component and
 * write it back. The number parsers share one strict template that gives a value only if the whole
 * trimmed text is a number.
 */
#include "framework/util/QirMETHODExt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/atlases/AtlasMgr.h"

namespace framework {
namespace {

constexpr float kMaxByte = 255.0f;

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values, which bytes of UTF-8
    // text can be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading '+', which the number texts of the data may carry.
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" is left as it is and fails to parse, and so does "+-5", which would otherwise
    // read as -5.
    return text.size() > 1 && text.front() == '+' && text[1] != '-' ? text.substr(1) : text;
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    const std::string_view number = WithoutPlus(Trim(text));
    N value{};
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // The stop check rejects trailing text such as "12px"; a number out of range sets the error,
    // so "99999999999" is no 32-bit int.
    if (number.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first, because this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

uint8_t FloorByte(float channel) {
    const float clamped = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;  // NaN becomes 0
    // Floors where QirColTools rounds: 0.5 becomes 127.5 and then 127 here, but 128 there.
    return static_cast<uint8_t>(std::floor(clamped * kMaxByte));
}

// The callback edits a copy, and the whole vector is written back in one set, so the components it
// leaves alone keep their values.
template <class Change>
void ChangePosition(engine::Transform* t, Change change) {
    if (!t) return;
    engine::Vector3 position = t->position();
    change(position);
    t->SetPosition(position);
}

template <class Change>
void ChangeLocalPosition(engine::Transform* t, Change change) {
    if (!t) return;
    engine::Vector3 position = t->localPosition();
    change(position);
    t->SetLocalPosition(position);
}

}  // namespace

void QirMETHODExt::SetPositionX(engine::Transform* t, float x) {
    ChangePosition(t, [x](engine::Vector3& p) { p.x = x; });
}
void QirMETHODExt::SetPositionY(engine::Transform* t, float y) {
    ChangePosition(t, [y](engine::Vector3& p) { p.y = y; });
}
void QirMETHODExt::SetPositionZ(engine::Transform* t, float z) {
    ChangePosition(t, [z](engine::Vector3& p) { p.z = z; });
}
void QirMETHODExt::SetLocalPositionX(engine::Transform* t, float x) {
    ChangeLocalPosition(t, [x](engine::Vector3& p) { p.x = x; });
}
void QirMETHODExt::SetLocalPositionY(engine::Transform* t, float y) {
    ChangeLocalPosition(t, [y](engine::Vector3& p) { p.y = y; });
}
void QirMETHODExt::SetLocalPositionZ(engine::Transform* t, float z) {
    ChangeLocalPosition(t, [z](engine::Vector3& p) { p.z = z; });
}

void QirMETHODExt::SetAnchoredPositionX(engine::RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPositionX(x);
}
void QirMETHODExt::SetAnchoredPositionY(engine::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPositionY(y);
}

void QirMETHODExt::SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    engine::Color color = sprite->color();
    // Red, green and blue stay as they were; alpha is passed on unclamped.
    color.a = alpha;
    sprite->SetColor(color);
}

void QirMETHODExt::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

float QirMETHODExt::GetAlpha(const engine::Graphic* graphic) {
    return graphic ? graphic->alpha() : 0.0f;
}

bool QirMETHODExt::SetSprite(engine::Image* image, std::string_view spriteName, AtlasType atlas) {
    if (!image) return false;
    const AtlasMgr* atlases = AtlasMgr::Instance();
    // With no atlas manager the sprite is null, which counts as not found.
    engine::SpritePtr sprite = atlases ? atlases->GetSprite(spriteName, atlas) : nullptr;
    const bool found = sprite != nullptr;
    // Set even when null, so a failed lookup clears the old picture; found is worked out
    // beforehand because sprite is moved from here.
    image->SetSprite(std::move(sprite));
    return found;
}

void QirMETHODExt::CheckIfCanScroll(engine::ScrollRect* scrollRect) {
    if (!scrollRect) return;
    const engine::RectTransform* content = scrollRect->content();
    const engine::RectTransform* viewport = scrollRect->viewport();
    if (!content || !viewport) return;
    const engine::UiRect& inner = content->rect();
    const engine::UiRect& view = viewport->rect();
    // Scrolling stays on if the content is larger in either direction; an exact fit counts as
    // fitting. Content of 300 by 800 in a 300 by 600 viewport scrolls, 300 by 600 does not.
    scrollRect->SetEnabled(inner.width > view.width || inner.height > view.height);
}

Color32 QirMETHODExt::ToColor32(engine::Color color) {
    return {FloorByte(color.r), FloorByte(color.g), FloorByte(color.b), FloorByte(color.a)};
}

engine::Color QirMETHODExt::ToColor(Color32 color) {
    return {color.r / kMaxByte, color.g / kMaxByte, color.b / kMaxByte, color.a / kMaxByte};
}

std::optional<int> QirMETHODExt::ToInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> QirMETHODExt::ToFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> QirMETHODExt::ToBool(std::string_view text) {
    const std::string_view word = Trim(text);
    // Numbers are matched as text, so "1.0" and "01" give no value, while " TRUE " gives true.
    if (word == "0" || EqualsIgnoringCase(word, "false")) return false;
    if (word == "1" || EqualsIgnoringCase(word, "true")) return true;
    return std::nullopt;
}

std::vector<engine::Transform*> QirMETHODExt::GetChilds(
    const engine::Transform* t, const std::function<bool(engine::Transform&)>& predicate) {
    std::vector<engine::Transform*> children;
    if (!t) return children;
    for (engine::Transform* child : t->children()) {
        // An empty predicate accepts each child; it is tested first because calling an empty
        // std::function throws.
        if (!predicate || predicate(*child)) children.push_back(child);
    }
    return children;
}

// Depth first, each parent before its own children. The starting transform is not added, and
// results is appended to, not cleared: children A (with child A1) and B give A, A1, B.
void QirMETHODExt::GetAllChildRecurse(const engine::Transform* t, std::vector<engine::Transform*>& results) {
    if (!t) return;
    for (engine::Transform* child : t->children()) {
        results.push_back(child);
        GetAllChildRecurse(child, results);
    }
}

// Runs the routine to its end within this call. Nested routines are followed, but other waits are
// passed over without any time going by, so a routine that loops until a later frame changes
// something would not return.
void QirMETHODExt::ExecuteToEnd(engine::Routine& routine) {
    while (routine.MoveNext()) {
        engine::Wait wait = routine.TakeCurrent();
        // The nested routine finishes before the outer one moves on, which keeps the order of
        // their steps.
        if (std::unique_ptr<engine::Routine> nested = wait.TakeNested()) ExecuteToEnd(*nested);
    }
}

}  // namespace framework
