#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "framework/atlases/AtlasType.h"
#include "framework/util/Color32.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
}  // namespace engine

namespace framework {

// Small operations on scene objects, colours, texts and lists. Every operation on a
// null target does nothing (or answers the neutral value).
class QirMETHODExt final {
public:
    QirMETHODExt() = delete;

    static void SetPositionX(engine::Transform* t, float x);
    static void SetPositionY(engine::Transform* t, float y);
    static void SetPositionZ(engine::Transform* t, float z);
    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionY(engine::Transform* t, float y);
    static void SetLocalPositionZ(engine::Transform* t, float z);
    static void SetAnchoredPositionX(engine::RectTransform* rect, float x);
    static void SetAnchoredPositionY(engine::RectTransform* rect, float y);

    // Unclamped: a sprite may be brightened past 1 on purpose.
    static void SetAlpha(engine::SpriteRenderer* sprite, float alpha);
    // Clamped to 0..1.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    // 0 for none.
    static float GetAlpha(const engine::Graphic* graphic);
    // Sets the sprite of that name from the atlas, none when it has no such sprite;
    // answers whether one was found.
    static bool SetSprite(engine::Image* image, std::string_view spriteName, AtlasType atlas);
    // Scrolling only when the content is wider or taller than its viewport; a list
    // without either is left alone.
    static void CheckIfCanScroll(engine::ScrollRect* scrollRect);

    // Each channel clamped to 0..1, times 255, rounded down.
    static Color32 ToColor32(engine::Color color);
    static engine::Color ToColor(Color32 color);

    // Whole or decimal numbers (surrounding white space allowed); nothing for any other text.
    static std::optional<int> ToInt(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
    // "0", "1", or true / false in any case; nothing for any other text.
    static std::optional<bool> ToBool(std::string_view text);

    template <class T>
    static T* GetOrAddComponent(const engine::Component* component) {
        if (!component) return nullptr;
        engine::GameObject& object = component->gameObject();
        if (T* existing = object.GetComponent<T>()) return existing;
        return object.AddComponent<T>();
    }
    // Marks it destroyed at once (handles read null); its memory goes at the frame's end.
    template <class T>
    static void DestroyImmediateComponentIfExist(const engine::Component* component) {
        if (!component) return;
        if (T* existing = component->gameObject().GetComponent<T>()) component->scene().Destroy(*existing);
    }

    // Direct children in order, those the predicate accepts (all without one).
    static std::vector<engine::Transform*> GetChilds(
        const engine::Transform* t, const std::function<bool(engine::Transform&)>& predicate = {});
    // Every descendant, depth first: each child, then its own descendants.
    static void GetAllChildRecurse(const engine::Transform* t, std::vector<engine::Transform*>& results);

    template <class T>
    static void FindAllNonAlloc(const std::vector<T>& list, const std::function<bool(const T&)>& match,
                                std::vector<T>& result) {
        for (const T& item : list) {
            if (!match || match(item)) result.push_back(item);
        }
    }
    // Null items stay null.
    template <class T>
    static std::vector<std::unique_ptr<T>> CloneAll(const std::vector<std::unique_ptr<T>>& list) {
        std::vector<std::unique_ptr<T>> clones;
        clones.reserve(list.size());
        for (const auto& item : list) clones.push_back(item ? item->Clone() : nullptr);
        return clones;
    }
    // The first min(sizes) elements of `second` into `first`.
    template <class T>
    static void CopyFrom(std::span<T> first, std::span<const T> second) {
        const size_t count = std::min(first.size(), second.size());
        std::copy_n(second.begin(), count, first.begin());
    }

    // The default order of T, stable.
    template <class T>
    static void fSort(std::vector<T>& list) {
        std::stable_sort(list.begin(), list.end());
    }
    // By the sign of the comparison: negative puts the first before the second; zero and
    // NaN keep the pair as it stands. Stable, and safe with any comparison: one that
    // contradicts itself gives some order, never a crash. None: the default order.
    template <class T>
    static void fSort(std::vector<T>& list, const std::function<float(const T&, const T&)>& comparison) {
        if (!comparison) {
            if constexpr (std::totally_ordered<T>) fSort(list);
            return;
        }
        MergeSort(list, [&comparison](const T& a, const T& b) { return comparison(a, b) < 0.0f; });
    }

    // Runs the routine to its end at once, nested routines included; its waits are skipped.
    static void ExecuteToEnd(engine::Routine& routine);

private:
    // Bottom-up merge sort: every index it touches is bounded by the list, whatever
    // `before` answers, which std::sort does not promise.
    template <class T, class Before>
    static void MergeSort(std::vector<T>& list, const Before& before) {
        const size_t size = list.size();
        std::vector<T> buffer;
        buffer.reserve(size);
        for (size_t width = 1; width < size; width *= 2) {
            buffer.clear();
            for (size_t begin = 0; begin < size; begin += 2 * width) {
                const size_t middle = std::min(begin + width, size);
                const size_t end = std::min(begin + 2 * width, size);
                size_t left = begin;
                size_t right = middle;
                while (left < middle && right < end) {
                    // Right goes first only when it is strictly before: equal items keep their order.
                    buffer.push_back(
                        std::move(before(list[right], list[left]) ? list[right++] : list[left++]));
                }
                while (left < middle) buffer.push_back(std::move(list[left++]));
                while (right < end) buffer.push_back(std::move(list[right++]));
            }
            std::move(buffer.begin(), buffer.end(), list.begin());
        }
    }
};

}  // namespace framework
