#include "framework/windows/UiComponentTypes.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/windows/UiComponentRegistration.h"

namespace framework {
namespace {

using engine::EnumMember;
using engine::LayoutAxis;

constexpr std::array<EnumMember<engine::Image::Type>, 3> kImageTypes{{
    {"Simple", engine::Image::Type::Simple},
    {"Sliced", engine::Image::Type::Sliced},
    {"Filled", engine::Image::Type::Filled},
}};
constexpr std::array<EnumMember<engine::Image::FillMethod>, 3> kFillMethods{{
    {"Horizontal", engine::Image::FillMethod::Horizontal},
    {"Vertical", engine::Image::FillMethod::Vertical},
    {"Radial360", engine::Image::FillMethod::Radial360},
}};
constexpr std::array<EnumMember<engine::Image::FillOrigin>, 4> kFillOrigins{{
    {"Left", engine::Image::FillOrigin::Left},
    {"Right", engine::Image::FillOrigin::Right},
    {"Bottom", engine::Image::FillOrigin::Bottom},
    {"Top", engine::Image::FillOrigin::Top},
}};
constexpr std::array<EnumMember<engine::TextAnchor>, 9> kTextAnchors{{
    {"UpperLeft", engine::TextAnchor::UpperLeft},
    {"UpperCenter", engine::TextAnchor::UpperCenter},
    {"UpperRight", engine::TextAnchor::UpperRight},
    {"MiddleLeft", engine::TextAnchor::MiddleLeft},
    {"MiddleCenter", engine::TextAnchor::MiddleCenter},
    {"MiddleRight", engine::TextAnchor::MiddleRight},
    {"LowerLeft", engine::TextAnchor::LowerLeft},
    {"LowerCenter", engine::TextAnchor::LowerCenter},
    {"LowerRight", engine::TextAnchor::LowerRight},
}};
constexpr std::array<EnumMember<engine::Text::Overflow>, 4> kOverflows{{
    {"Overflow", engine::Text::Overflow::Overflow},
    {"Wrap", engine::Text::Overflow::Wrap},
    {"Truncate", engine::Text::Overflow::Truncate},
    {"ShrinkToFit", engine::Text::Overflow::ShrinkToFit},
}};
constexpr std::array<EnumMember<engine::CanvasScaler::ScaleMode>, 2> kScaleModes{{
    {"ConstantPixelSize", engine::CanvasScaler::ScaleMode::ConstantPixelSize},
    {"ScaleWithScreenSize", engine::CanvasScaler::ScaleMode::ScaleWithScreenSize},
}};
constexpr std::array<EnumMember<engine::ScrollRect::MovementType>, 3> kMovementTypes{{
    {"Unrestricted", engine::ScrollRect::MovementType::Unrestricted},
    {"Elastic", engine::ScrollRect::MovementType::Elastic},
    {"Clamped", engine::ScrollRect::MovementType::Clamped},
}};
constexpr std::array<EnumMember<engine::GridLayoutGroup::Constraint>, 3> kGridConstraints{{
    {"Flexible", engine::GridLayoutGroup::Constraint::Flexible},
    {"FixedColumnCount", engine::GridLayoutGroup::Constraint::FixedColumnCount},
    {"FixedRowCount", engine::GridLayoutGroup::Constraint::FixedRowCount},
}};
constexpr std::array<EnumMember<engine::ContentSizeFitter::FitMode>, 2> kFitModes{{
    {"Unconstrained", engine::ContentSizeFitter::FitMode::Unconstrained},
    {"PreferredSize", engine::ContentSizeFitter::FitMode::PreferredSize},
}};

// A layout element's preferred size below 0 leaves the size to the content.
constexpr float kNoPreferredSize = -1.0f;

// A template names an atlas by the last part of its resource path ("MainUI").
std::optional<AtlasType> AtlasNamed(std::string_view atlas) {
    if (atlas == engine::ResourcePath::FileName(AtlasMgr::kUiAtlasPath)) return AtlasType::UI;
    if (atlas == engine::ResourcePath::FileName(AtlasMgr::kPropAtlasPath)) return AtlasType::道具;
    return std::nullopt;
}

// Before the atlases are loaded (a test without a renderer) images stay blank quietly;
// a name the loaded atlas lacks is a content fault worth a line.
engine::SpritePtr ResolveSprite(const engine::SpriteRef& ref) {
    if (ref.IsEmpty()) return nullptr;
    const std::optional<AtlasType> type = AtlasNamed(ref.atlas);
    if (!type) {
        engine::Log::Error("UI sprite '" + ref.sprite + "': no atlas named '" + ref.atlas + "'");
        return nullptr;
    }
    const AtlasMgr* atlases = AtlasMgr::InstanceNotAutoCreate();
    if (!atlases || !atlases->isDone()) return nullptr;
    engine::SpritePtr sprite = atlases->GetSprite(ref.sprite, *type);
    if (!sprite)
        engine::Log::Warning("UI sprite '" + ref.sprite + "' is not in the atlas '" + ref.atlas + "'");
    return sprite;
}

template <class G>
UiComponentRegistration<G>& AddGraphicFields(UiComponentRegistration<G>& registration) {
    return registration.Field("color", &G::color, &G::SetColor)
        .Field("raycastTarget", &G::raycastTarget, &G::SetRaycastTarget);
}

template <class L>
UiComponentRegistration<L>& AddLayoutGroupFields(UiComponentRegistration<L>& registration) {
    using Padding = engine::LayoutGroup::Padding;
    auto padding = [&registration](std::string name, float Padding::*side) {
        registration.template FieldWith<float>(
            std::move(name), [side](const L& group) { return group.padding().*side; },
            [side](L& group, const float& value) {
                Padding changed = group.padding();
                changed.*side = value;
                group.SetPadding(changed);
            });
    };
    padding("paddingLeft", &Padding::left);
    padding("paddingRight", &Padding::right);
    padding("paddingTop", &Padding::top);
    padding("paddingBottom", &Padding::bottom);
    return registration.Field("childAlignment", &L::childAlignment, &L::SetChildAlignment, kTextAnchors);
}

template <class L>
void RegisterLinearLayoutGroup(engine::ComponentRegistry& registry, std::string name) {
    UiComponentRegistration<L> registration(registry, std::move(name));
    AddLayoutGroupFields(registration)
        .Field("spacing", &L::spacing, &L::SetSpacing)
        .Field("controlChildWidth", &L::controlChildWidth, &L::SetControlChildWidth)
        .Field("controlChildHeight", &L::controlChildHeight, &L::SetControlChildHeight);
}

void RegisterRectTransform(engine::ComponentRegistry& registry) {
    using engine::RectTransform;
    UiComponentRegistration<RectTransform>(registry, "RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    // No anchored position: fields are set before the component joins its object, and
    // until the first layout the object's position is the anchored position anyway.
}

void RegisterCanvases(engine::ComponentRegistry& registry) {
    using engine::Canvas;
    using engine::CanvasGroup;
    using engine::CanvasScaler;
    UiComponentRegistration<Canvas>(registry, "Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting);
    UiComponentRegistration<CanvasScaler>(registry, "CanvasScaler")
        .Field("scaleMode", &CanvasScaler::scaleMode, &CanvasScaler::SetScaleMode, kScaleModes)
        .Field("referenceResolution", &CanvasScaler::referenceResolution,
               &CanvasScaler::SetReferenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor);
    UiComponentRegistration<CanvasGroup>(registry, "CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void RegisterGraphics(engine::ComponentRegistry& registry) {
    using engine::Image;
    using engine::RawImage;
    using engine::Text;
    UiComponentRegistration<Image> image(registry, "Image");
    AddGraphicFields(image)
        .Sprite("sprite", &Image::sprite, &Image::SetSprite, &ResolveSprite)
        .Field("type", &Image::type, &Image::SetType, kImageTypes)
        .Field("fillMethod", &Image::fillMethod, &Image::SetFillMethod, kFillMethods)
        .Field("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin, kFillOrigins)
        .Field("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Field("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Field("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
    UiComponentRegistration<RawImage> rawImage(registry, "RawImage");
    AddGraphicFields(rawImage);
    UiComponentRegistration<Text> text(registry, "Text");
    AddGraphicFields(text)
        .Field("text", &Text::text, &Text::SetText)
        .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("minFontSize", &Text::minFontSize, &Text::SetMinFontSize)
        .Field("bold", &Text::bold, &Text::SetBold)
        .Field("italic", &Text::italic, &Text::SetItalic)
        .Field("alignment", &Text::alignment, &Text::SetAlignment, kTextAnchors)
        .Field("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Field("overflow", &Text::overflow, &Text::SetOverflow, kOverflows)
        .Field("richText", &Text::richText, &Text::SetRichText);
}

void RegisterButton(engine::ComponentRegistry& registry) {
    using engine::Button;
    using engine::Color;
    using engine::ColorBlock;
    UiComponentRegistration<Button> button(registry, "Button");
    button.Field("interactable", &Button::interactable, &Button::SetInteractable)
        .Reference<engine::Graphic>(
            "targetGraphic", [](const Button& b) { return b.targetGraphic(); },
            [](Button& b, engine::Graphic* graphic) { b.SetTargetGraphic(graphic); });
    auto tint = [&button](std::string name, Color ColorBlock::*state) {
        button.FieldWith<Color>(
            std::move(name), [state](const Button& b) { return b.colors().*state; },
            [state](Button& b, const Color& value) {
                ColorBlock colors = b.colors();
                colors.*state = value;
                b.SetColors(colors);
            });
    };
    tint("normalColor", &ColorBlock::normal);
    tint("highlightedColor", &ColorBlock::highlighted);
    tint("pressedColor", &ColorBlock::pressed);
    tint("disabledColor", &ColorBlock::disabled);
    button.FieldWith<float>(
        "fadeDuration", [](const Button& b) { return b.colors().fadeDuration; },
        [](Button& b, const float& seconds) {
            ColorBlock colors = b.colors();
            colors.fadeDuration = seconds;
            b.SetColors(colors);
        });
}

void RegisterLayout(engine::ComponentRegistry& registry) {
    using engine::ContentSizeFitter;
    using engine::GridLayoutGroup;
    using engine::LayoutElement;
    RegisterLinearLayoutGroup<engine::HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
    RegisterLinearLayoutGroup<engine::VerticalLayoutGroup>(registry, "VerticalLayoutGroup");
    UiComponentRegistration<GridLayoutGroup> grid(registry, "GridLayoutGroup");
    AddLayoutGroupFields(grid)
        .Field("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Field("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Field("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint, kGridConstraints)
        .Field("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
    UiComponentRegistration<ContentSizeFitter>(registry, "ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit,
               kFitModes)
        .Field("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit, kFitModes);
    UiComponentRegistration<LayoutElement> element(registry, "LayoutElement");
    element.Field("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);
    auto preferred = [&element](std::string name, LayoutAxis axis) {
        element.FieldWith<float>(
            std::move(name),
            [axis](const LayoutElement& e) { return e.preferredSize(axis).value_or(kNoPreferredSize); },
            [axis](LayoutElement& e, const float& size) {
                e.SetPreferredSize(axis, size < 0.0f ? std::nullopt : std::optional<float>(size));
            });
    };
    preferred("preferredWidth", LayoutAxis::Horizontal);
    preferred("preferredHeight", LayoutAxis::Vertical);
}

void RegisterScrolling(engine::ComponentRegistry& registry) {
    using engine::ScrollRect;
    UiComponentRegistration<ScrollRect>(registry, "ScrollRect")
        .Reference<engine::RectTransform>(
            "content", [](const ScrollRect& s) { return s.content(); },
            [](ScrollRect& s, engine::RectTransform* content) { s.SetContent(content); })
        .Field("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical)
        .Field("movementType", &ScrollRect::movementType, &ScrollRect::SetMovementType, kMovementTypes)
        .Field("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity)
        .Field("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate);
    registry.Register<engine::RectMask2D>("RectMask2D");
    registry.Register<engine::SafeArea>("SafeArea");
}

}  // namespace

void UiComponentTypes::Register(engine::ComponentRegistry& registry) {
    RegisterRectTransform(registry);
    RegisterCanvases(registry);
    RegisterGraphics(registry);
    RegisterButton(registry);
    RegisterLayout(registry);
    RegisterScrolling(registry);
}

void UiComponentTypes::EnsureRegistered() {
    static const bool registered = [] {
        Register(engine::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
}

}  // namespace framework
