/*
 * Teaches a component registry the UI classes that a window template can name, and the fields it
 * can set on each. Register runs one helper per family of components; a helper registers a class
 * under its template name and then attaches fields that go through the class's own accessors. Most
 * fields are plain getter and setter pairs, while struct members, sprites, optional sizes and
 * links to other components get hand-written setters and copiers. EnsureRegistered is the entry
 * for the shared registry and does the work once, together with installing the sprite resolver.
 */
#include "framework/windows/UiComponentTypes.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/EnumTable.h"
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
#include "framework/input/Qir_BtnScale.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "framework/templates/EngineComponentTypes.h"
#include "framework/templates/PropertyFields.h"
#include "framework/windows/Qir_WindowCloseControl.h"
#include "framework/windows/UiReferenceBinding.h"

namespace framework {
namespace {

using engine::EnumMember;
using engine::EnumTable;
using engine::LayoutAxis;

// The arrays from here to kFitModes pair the name used in a template with its enum value. The
// strings are therefore part of the template format: renaming one breaks the templates that use
// it, and an enum member without a row cannot be chosen by name.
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
// One list serves all the fill methods, and nothing here ties an origin to a method: a template
// that pairs Vertical with Left still finds both names.
constexpr std::array<EnumMember<engine::Image::FillOrigin>, 4> kFillOrigins{{
    {"Left", engine::Image::FillOrigin::Left},
    {"Right", engine::Image::FillOrigin::Right},
    {"Bottom", engine::Image::FillOrigin::Bottom},
    {"Top", engine::Image::FillOrigin::Top},
}};
// Shared by a text's alignment and a layout group's childAlignment, so a change to a name affects
// both fields.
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

// Takes the array type as a template parameter because the arrays above differ in both element
// type and length.
template <class Names>
EnumTable Table(const Names& names) {
    return EnumTable::From(names);
}

// A reference to another component of the same template, through C's accessors.
template <class R, class C>
void AddReference(const engine::ComponentTypeBuilder<C>& builder, std::string name,
                  typename UiReferenceBinding<C, R>::Getter get,
                  typename UiReferenceBinding<C, R>::Setter set) {
    // The builder itself adds data members only; its type takes any binding.
    if (auto* type = const_cast<engine::ComponentType*>(builder.type()))
        type->AddField(
            std::make_unique<UiReferenceBinding<C, R>>(std::move(name), std::move(get), std::move(set)));
}

// A setting kept in a value struct (a button's colours, a group's padding): the template
// sets one member, the rest of the struct stays.
template <class C, class Owner, class Struct, class V>
void AddMember(PropertyFields<C>& fields, std::string name, const Struct& (Owner::*read)() const,
               void (Owner::*write)(const Struct&), V Struct::*member) {
    // Each struct member becomes a field of its own, set by reading the struct, changing one
    // member and writing it back. Fields of one struct can thus be applied in any order: on a
    // padding of left 1, right 2, top 3, bottom 4, setting paddingTop to 9 writes back 1, 2, 9, 4.
    fields.template Custom<V>(
        std::move(name),
        [read, write, member](C& target, const V& value) {
            // The getter answers a const reference, so the change is made on a copy and reaches
            // the component only through its setter.
            Struct changed = (target.*read)();
            changed.*member = value;
            (target.*write)(changed);
        },
        [read, write, member](const C& from, C& to) {
            // Starts from the target's struct, not the source's, so copying one field moves one
            // member. Copying normalColor from a button whose pressed colour is blue to one whose
            // pressed colour is green leaves the green; copying the whole struct would overwrite
            // it.
            Struct changed = (to.*read)();
            changed.*member = (from.*read)().*member;
            (to.*write)(changed);
        });
}

// The fields that Image, RawImage and Text share. The accessors belong to Graphic, so G must
// derive from it; the same builder is returned so that the caller can go on chaining its own
// fields.
template <class G>
PropertyFields<G>& AddGraphicFields(PropertyFields<G>& fields) {
    return fields.Property("color", &engine::Graphic::color, &engine::Graphic::SetColor)
        .Property("raycastTarget", &engine::Graphic::raycastTarget, &engine::Graphic::SetRaycastTarget);
}

// The fields common to linear and grid groups; spacing is left to the callers, because each kind
// has its own accessors for it.
template <class L>
PropertyFields<L>& AddLayoutGroupFields(PropertyFields<L>& fields) {
    using engine::LayoutGroup;
    using Padding = LayoutGroup::Padding;
    // A template may give any subset of the four sides; a side it leaves out keeps the value the
    // group already has.
    AddMember(fields, "paddingLeft", &LayoutGroup::padding, &LayoutGroup::SetPadding, &Padding::left);
    AddMember(fields, "paddingRight", &LayoutGroup::padding, &LayoutGroup::SetPadding, &Padding::right);
    AddMember(fields, "paddingTop", &LayoutGroup::padding, &LayoutGroup::SetPadding, &Padding::top);
    AddMember(fields, "paddingBottom", &LayoutGroup::padding, &LayoutGroup::SetPadding, &Padding::bottom);
    return fields.Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment,
                           Table(kTextAnchors));
}

// The horizontal and vertical groups differ here only in class and name, since every setting comes
// from LayoutGroup or LinearLayoutGroup. L must derive from both.
template <class L>
void RegisterLinearLayoutGroup(engine::ComponentRegistry& registry, std::string name) {
    using engine::LinearLayoutGroup;
    // A named variable, because AddLayoutGroupFields takes a non-const reference and cannot bind
    // to a temporary.
    PropertyFields<L> fields(registry.Register<L>(std::move(name)));
    AddLayoutGroupFields(fields)
        .Property("spacing", &LinearLayoutGroup::spacing, &LinearLayoutGroup::SetSpacing)
        .Property("controlChildWidth", &LinearLayoutGroup::controlChildWidth,
                  &LinearLayoutGroup::SetControlChildWidth)
        .Property("controlChildHeight", &LinearLayoutGroup::controlChildHeight,
                  &LinearLayoutGroup::SetControlChildHeight);
}

void RegisterRectTransform(engine::ComponentRegistry& registry) {
    using engine::RectTransform;
    // No anchored position: fields are set before the component joins its object, and
    // until the first layout the object's position is the anchored position anyway.
    PropertyFields(registry.Register<RectTransform>("RectTransform"))
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}

void RegisterCanvases(engine::ComponentRegistry& registry) {
    using engine::Canvas;
    using engine::CanvasGroup;
    using engine::CanvasScaler;
    // The component class is deduced from the builder that Register returns, so it need not be
    // written twice.
    PropertyFields(registry.Register<Canvas>("Canvas"))
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting);
    // The fields are not tied to a scale mode: a template may give both referenceResolution and
    // scaleFactor, whichever scaleMode it picks.
    PropertyFields(registry.Register<CanvasScaler>("CanvasScaler"))
        .Property("scaleMode", &CanvasScaler::scaleMode, &CanvasScaler::SetScaleMode, Table(kScaleModes))
        .Property("referenceResolution", &CanvasScaler::referenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor);
    PropertyFields(registry.Register<CanvasGroup>("CanvasGroup"))
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);
}

void RegisterGraphics(engine::ComponentRegistry& registry) {
    using engine::Image;
    using engine::RawImage;
    using engine::Text;
    PropertyFields<Image> image(registry.Register<Image>("Image"));
    // The sprite needs its own setter because a template holds a reference to a picture, not the
    // picture itself.
    AddGraphicFields(image)
        .Custom<engine::SpriteRef>(
            "sprite",
            [](Image& target, const engine::SpriteRef& sprite) {
                // The reference is resolved each time the field is set. The copier below passes on
                // the sprite already resolved, so copying from one image to another needs no
                // second lookup.
                target.SetSprite(EngineComponentTypes::ResolveSprite(sprite));
            },
            [](const Image& from, Image& to) { to.SetSprite(from.sprite()); })
        .Property("type", &Image::type, &Image::SetType, Table(kImageTypes))
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod, Table(kFillMethods))
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin, Table(kFillOrigins))
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
    // Gets the shared graphic fields alone, so these let a template set its colour and raycast
    // target but not its picture.
    PropertyFields<RawImage> rawImage(registry.Register<RawImage>("RawImage"));
    AddGraphicFields(rawImage);
    PropertyFields<Text> text(registry.Register<Text>("Text"));
    // The text field spells out std::string as its value type and wraps the accessors in lambdas,
    // while the other settings pass their accessors directly.
    AddGraphicFields(text)
        .Custom<std::string>(
            "text", [](Text& target, const std::string& value) { target.SetText(value); },
            [](const Text& from, Text& to) { to.SetText(from.text()); })
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("minFontSize", &Text::minFontSize, &Text::SetMinFontSize)
        .Property("bold", &Text::bold, &Text::SetBold)
        .Property("italic", &Text::italic, &Text::SetItalic)
        .Property("alignment", &Text::alignment, &Text::SetAlignment, Table(kTextAnchors))
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("overflow", &Text::overflow, &Text::SetOverflow, Table(kOverflows))
        .Property("richText", &Text::richText, &Text::SetRichText);
}

// A plain button, or one that adds its own behaviour to the button's settings.
template <class B>
void RegisterButton(engine::ComponentRegistry& registry, std::string name) {
    using engine::Button;
    using engine::ColorBlock;
    // Kept in a variable because it is used twice: for the value fields, and for the targetGraphic
    // reference, which goes to the component type behind the builder.
    const auto builder = registry.Register<B>(std::move(name));
    PropertyFields<B> fields(builder);
    fields.Property("interactable", &Button::interactable, &Button::SetInteractable);
    // The five fields down to fadeDuration are members of one ColorBlock. A template that gives
    // only pressedColor leaves the other colours and the fade as the button had them.
    AddMember(fields, "normalColor", &Button::colors, &Button::SetColors, &ColorBlock::normal);
    AddMember(fields, "highlightedColor", &Button::colors, &Button::SetColors, &ColorBlock::highlighted);
    AddMember(fields, "pressedColor", &Button::colors, &Button::SetColors, &ColorBlock::pressed);
    AddMember(fields, "disabledColor", &Button::colors, &Button::SetColors, &ColorBlock::disabled);
    // Not necessarily the same type as the colours beside it: AddMember deduces the value type
    // from the member pointer, so one helper serves both.
    AddMember(fields, "fadeDuration", &Button::colors, &Button::SetColors, &ColorBlock::fadeDuration);
    // Only the referenced type is written out; the button class is deduced from the builder.
    // Asking for Graphic, the common base, lets the target be an Image, a RawImage or a Text.
    AddReference<engine::Graphic>(
        builder, "targetGraphic", [](const B& b) { return b.targetGraphic(); },
        [](B& b, engine::Graphic* graphic) { b.SetTargetGraphic(graphic); });
}

void RegisterLayout(engine::ComponentRegistry& registry) {
    using engine::ContentSizeFitter;
    using engine::GridLayoutGroup;
    using engine::LayoutElement;
    RegisterLinearLayoutGroup<engine::HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
    RegisterLinearLayoutGroup<engine::VerticalLayoutGroup>(registry, "VerticalLayoutGroup");
    // Registered apart from the linear groups because its spacing accessors are its own and it
    // adds cell and constraint settings; only padding and alignment are shared.
    PropertyFields<GridLayoutGroup> grid(registry.Register<GridLayoutGroup>("GridLayoutGroup"));
    AddLayoutGroupFields(grid)
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint,
                  Table(kGridConstraints))
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
    // Each axis has its own mode, so a template can fit the height to the content and leave the
    // width unconstrained.
    PropertyFields(registry.Register<ContentSizeFitter>("ContentSizeFitter"))
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit,
                  Table(kFitModes))
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit,
                  Table(kFitModes));
    // Named, since fields are added to it in separate statements, including the loop below.
    PropertyFields<LayoutElement> element(registry.Register<LayoutElement>("LayoutElement"));
    element.Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);
    // A preferred size below 0 leaves the size to the content.
    for (const auto& [name, side] : {std::pair{"preferredWidth", LayoutAxis::Horizontal},
                                     std::pair{"preferredHeight", LayoutAxis::Vertical}}) {
        // The lambdas outlive this loop inside the registered fields, so they must hold the axis
        // by value; a reference to the loop variable would dangle.
        const LayoutAxis axis = side;  // clang 14 cannot capture a structured binding
        element.Custom<float>(
            name,
            [axis](LayoutElement& e, const float& size) {
                // A template has only a plain number, so a negative one stands for no preference:
                // -1 becomes nullopt, while 0 and 120 are passed on as real sizes.
                e.SetPreferredSize(axis, size < 0.0f ? std::nullopt : std::optional<float>(size));
            },
            [axis](const LayoutElement& from, LayoutElement& to) {
                // Hands over the optional itself, so an unset size stays unset without a detour
                // through a negative number.
                to.SetPreferredSize(axis, from.preferredSize(axis));
            });
    }
}

void RegisterScrolling(engine::ComponentRegistry& registry) {
    using engine::ScrollRect;
    // Kept for two uses, as for buttons: the value fields and the content reference.
    const auto builder = registry.Register<ScrollRect>("ScrollRect");
    PropertyFields<ScrollRect>(builder)
        .Property("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::movementType, &ScrollRect::SetMovementType,
                  Table(kMovementTypes))
        .Property("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate);
    AddReference<engine::RectTransform>(
        builder, "content", [](const ScrollRect& s) { return s.content(); },
        [](ScrollRect& s, engine::RectTransform* content) { s.SetContent(content); });
    // This mask and the safe area are registered by name with no fields, so a template can add
    // them but sets nothing on them through this registration.
    registry.Register<engine::RectMask2D>("RectMask2D");
    registry.Register<engine::SafeArea>("SafeArea");
}

}  // namespace

// Fills whichever registry it is given. It is meant to run once per registry, since a second pass
// would offer the same names again; EnsureRegistered keeps its own call to the shared registry to
// one.
void UiComponentTypes::Register(engine::ComponentRegistry& registry) {
    RegisterRectTransform(registry);
    RegisterCanvases(registry);
    RegisterGraphics(registry);
    RegisterButton<engine::Button>(registry, "Button");
    // Takes the same settings as a plain button under its own template name; nothing specific to
    // the class is exposed as a field.
    RegisterButton<Qir_BtnScale>(registry, "Qir_BtnScale");
    // Needs no fields: it looks for the button on its own object, so placing it there is the whole
    // set-up.
    registry.Register<Qir_WindowCloseControl>("Qir_WindowCloseControl");
    RegisterLayout(registry);
    RegisterScrolling(registry);
}

void UiComponentTypes::EnsureRegistered() {
    // The initialiser of a function-local static runs once, even when threads race for it, and
    // later calls skip it. Nothing it calls may call EnsureRegistered again, because re-entering
    // an initialisation in progress is undefined behaviour. If it throws, the next call tries
    // again from the start.
    static const bool registered = [] {
        Register(engine::ComponentRegistry::Shared());
        // Installed in the same step as the types, so a caller that returns from EnsureRegistered
        // can count on both having been done.
        AtlasSpriteResolver::Install();
        return true;
    }();
    (void)registered;
}

}  // namespace framework
