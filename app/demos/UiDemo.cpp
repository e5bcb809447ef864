/*
 * Builds a showcase screen of the interface toolkit: a title ribbon, one line for each of 13
 * languages, buttons, a scrolling card list, a running timer ring and a glass popup on a canvas of
 * its own. Start loads the atlas and the texts and then builds the whole tree once; after that the
 * components and tweens run it. Small helpers make the rectangles, images and labels, and the
 * Build methods combine them using the layout constants at the top.
 */
#include "app/demos/UiDemo.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/demos/DemoPopup.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/AtlasPages.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/input/Qir_BtnScale.h"
#include "framework/tween/Qir_TweenTool.h"
#include "framework/uieffects/Qir_UIGlass.h"
#include "framework/uieffects/UICamera.h"
#include "game/data/LanguageTable.h"
#include "game/data/LanguageTableFormat.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"
#include "game/data/ResourceSources.h"

namespace hushvale {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Takes 0xRRGGBB and scales each byte to the range 0 to 1: 0xF2D16B has the bytes 242, 209 and
// 107, which give about 0.95, 0.82 and 0.42. Alpha is left at the Color's default.
constexpr Color Rgb(int hex) {
    constexpr float kByte = 255.0f;
    return {static_cast<float>(hex >> 16 & 0xFF) / kByte, static_cast<float>(hex >> 8 & 0xFF) / kByte,
            static_cast<float>(hex & 0xFF) / kByte};
}

// The palette of docs/art.md.
constexpr Color kTextPale = Rgb(0xE8E6FF);
constexpr Color kDeepNight = Rgb(0x12142A);
constexpr Color kNightNavy = Rgb(0x1B1F3B);
constexpr Color kMoonlight = Rgb(0xF2D16B);
constexpr Color kTextDim = Rgb(0xA9A6D1);

// Layout on the 1080 x 1920 canvas, y measured down from the top edge.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kRibbonSize{900.0f, 112.0f};
// The ribbon's centre. With its height of 112 it covers 34 to 146 below the top edge, which leaves
// 14 units before the language panel at 160.
constexpr float kRibbonY = -90.0f;
constexpr float kRibbonFaceBottom = 32.0f;  // the ribbon's band, above its tails
constexpr float kRibbonFaceTop = 6.0f;
constexpr int kTitleFontSize = 48;
constexpr Vector2 kLanguagePanelSize{1000.0f, 710.0f};
constexpr float kLanguagePanelTop = -160.0f;
constexpr float kLanguagePadding = 36.0f;
constexpr float kLanguageRowHeight = 50.0f;
constexpr int kLanguageFontSize = 34;
constexpr Vector2 kButtonSize{300.0f, 126.0f};
constexpr float kButtonRowY = -960.0f;
// From centre to centre: buttons 300 wide stand 40 apart, and three of them span 980 of the 1080
// units.
constexpr float kButtonSpacing = 340.0f;
constexpr int kButtonFontSize = 40;
constexpr float kButtonLipHeight = 12.0f;  // the sprite's darker lip and shadow, below its face
// The list runs from 1060 to 1400 below the top edge; its height of 340 leaves 17 units above and
// below a card of 306.
constexpr float kListTop = -1060.0f;
constexpr Vector2 kListSize{1000.0f, 340.0f};
constexpr Vector2 kCardSize{220.0f, 306.0f};
constexpr Vector2 kCardIconSize{120.0f, 120.0f};
constexpr float kCardIconY = 40.0f;
constexpr Vector2 kCardLabelSize{200.0f, 60.0f};
constexpr float kCardLabelY = -90.0f;
constexpr int kCardFontSize = 34;
constexpr float kCardSpacing = 24.0f;
constexpr int kCardPriceStep = 150;
constexpr Vector2 kRingSize{200.0f, 200.0f};
constexpr Vector2 kRingPosition{-330.0f, -1795.0f};
constexpr Vector2 kRingIconSize{100.0f, 100.0f};
// A fill of 0.7 that runs out in 42 seconds loses one sixtieth each second, the pace of a full
// ring that lasts a minute. Change the two together to keep that pace.
constexpr float kRingStartFill = 0.7f;
constexpr float kRingSeconds = 42.0f;
constexpr Color kRingTrack{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Vector2 kRingLabelSize{500.0f, 80.0f};
constexpr Vector2 kRingLabelPosition{150.0f, -1795.0f};
// The popup, on the special-effect layer.
constexpr int kPopupSortingOrder = framework::UICamera::kDefaultEffectDrawOrder;
constexpr float kDimAlpha = 0.45f;
constexpr Vector2 kPopupSize{900.0f, 470.0f};
// The popup's centre: it covers 1185 to 1655 below the top edge. It thus lies over the lower part
// of the card list, which gives the glass something to show, and ends 40 units above the timer
// ring.
constexpr float kPopupY = -1420.0f;
constexpr float kGlassInset = 20.0f;  // inside the frame's rounded corners
constexpr Color kGlassTint{0.86f, 0.88f, 1.0f, 1.0f};
constexpr Color kFrameTint{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Vector2 kPopupRibbonSize{640.0f, 112.0f};
// Positive, as the ribbon's lower edge is hung from the panel's top edge and rises from there.
constexpr float kPopupRibbonY = 10.0f;  // above the panel's top edge
constexpr Vector2 kPopupBodySize{780.0f, 180.0f};
constexpr float kPopupBodyY = 20.0f;
constexpr Vector2 kPopupButtonSize{320.0f, 126.0f};
constexpr float kPopupButtonY = 40.0f;  // above the bottom edge
constexpr Vector2 kCloseSize{96.0f, 102.0f};
constexpr Vector2 kCloseOffset{-10.0f, -10.0f};

// One row of the language panel; the name is shown in bold and also names the row's object.
struct LanguageLine {
    LanguageName language;
    const char* name;  // in its own language
};

// The count must match the entries. A larger number would still compile but leave entries with a
// null name, which LanguageLineText cannot turn into a string.
constexpr std::array<LanguageLine, 13> kLanguages{{
    {LanguageName::c_english, "English"},
    {LanguageName::c_chs, "简体中文"},
    {LanguageName::c_cht, "繁體中文"},
    {LanguageName::c_japanese, "日本語"},
    {LanguageName::c_korean, "한국어"},
    {LanguageName::c_thai, "ไทย"},
    {LanguageName::c_vietnamese, "Tiếng Việt"},
    {LanguageName::c_indonesia, "Bahasa Indonesia"},
    {LanguageName::c_spanish, "Español"},
    {LanguageName::c_portuguese, "Português"},
    {LanguageName::c_french, "Français"},
    {LanguageName::c_russian, "Русский"},
    {LanguageName::c_german, "Deutsch"},
}};
// Texts of the shipped table shown on each line; joined by plain spaces and a hyphen,
// which every face has (the Thai face has no other punctuation).
constexpr std::array<const char*, 2> kSampleKeys{"Endless Mode", "Dream Hunter"};
constexpr const char* kSampleSeparator = "  -  ";

// The key is both the text key of the label and the name of the button's object.
struct ButtonLook {
    const char* sprite;
    const char* key;
    Color label;
};
constexpr std::array<ButtonLook, 3> kButtons{{
    {"btn_yellow", "Ready", kDeepNight},
    {"btn_violet", "Shop", kTextPale},
    {"btn_red", "Cancel", kTextPale},
}};
// Each name serves as the sprite to look up and as the name of its card's object.
constexpr std::array<const char*, 8> kCardIcons{"icon_coin", "icon_gem",  "icon_heart", "icon_electric",
                                                "icon_exp",  "icon_lock", "icon_check", "icon_settings"};

// Both anchors sit on one point, so the size delta is the plain size and the position is the
// pivot's offset from that point. Y grows upwards: with a top anchor and a centred pivot, position
// -90 and height 112 put the edges 34 and 146 below the parent's top.
RectTransform& MakeRect(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                        Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Ensure(scene.CreateGameObject(name, &parent));
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Fills the parent and follows its size. The inset is taken off each side: 20 within the 900 x 470
// popup leaves 860 x 430.
RectTransform& Stretched(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                         float inset = 0.0f) {
    RectTransform& rect = RectTransform::Ensure(scene.CreateGameObject(name, &parent));
    rect.StretchToParent();
    rect.SetOffsets({inset, inset}, {-inset, -inset});
    return rect;
}

// A label's place on a sliced piece: its raised face, above the lip or tails below it.
RectTransform& Face(engine::Scene& scene, RectTransform& piece, float bottomInset, float topInset = 0.0f) {
    RectTransform& face = Stretched(scene, "Label", piece.transform());
    // Replaces the zero offsets from Stretched. A button 126 high with a lip of 12 leaves a face
    // of 114, so a centred label sits 6 units above the button's middle; a ribbon 112 high with 32
    // and 6 taken off leaves 74.
    face.SetOffsets({0.0f, bottomInset}, {0.0f, -topInset});
    return face;
}

// The sprite may be null, as Sprite returns null when the atlas did not load; the Image is added
// all the same. It is returned so that callers can go on to set its colour or fill.
engine::Image& AddImage(RectTransform& rect, engine::SpritePtr sprite, engine::Image::Type type) {
    engine::Image& image = *rect.gameObject().AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(type);
    return image;
}

engine::Text& AddText(RectTransform& rect, int fontSize, Color color, engine::TextAnchor alignment) {
    engine::Text& text = *rect.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // Labels lie on top of buttons and would otherwise catch the touches meant for them.
    text.SetRaycastTarget(false);
    return text;
}

// The text itself is not set here: LocalizationText gets the key, on the same object as the Text.
void AddLocalized(RectTransform& rect, const char* key, int fontSize, Color color) {
    engine::Text& text = AddText(rect, fontSize, color, engine::TextAnchor::MiddleCenter);
    // Translations of one key differ in length, and the rectangle is fixed, so a long one is made
    // smaller.
    text.SetOverflow(engine::Text::Overflow::ShrinkToFit);
    rect.gameObject().AddComponent<LocalizationText>()->SetKeyString(key);
}

std::string LanguageLineText(const LanguageTable& table, const LanguageLine& line) {
    std::string text = std::string("<b>") + line.name + "</b>";
    for (const char* key : kSampleKeys) {
        text += kSampleSeparator;
        // A key the table lacks for this language is shown as it is. With both missing, the German
        // line reads "Deutsch  -  Endless Mode  -  Dream Hunter", its name in bold.
        text += table.GetString(line.language, key).value_or(key);
    }
    return text;
}

}  // namespace

// Adds the component to a new object of the scene, which owns it; loading and building are left to
// Start.
UiDemo& UiDemo::Create(engine::Scene& scene) {
    return *scene.CreateGameObject("UiDemo").AddComponent<UiDemo>();
}

// The order matters: Sprite reads m_atlas at the moment a piece is built, so an atlas loaded after
// BuildScreen would not reach the images.
void UiDemo::Start() {
    LoadAtlas();
    LoadTexts();
    BuildScreen();
}

void UiDemo::LoadAtlas() {
    engine::Resources& resources = engine::Resources::For(engine());
    const auto index = resources.Load<engine::TextAsset>(framework::AtlasMgr::kUiAtlasPath);
    auto* renderSystem = engine().GetService<engine::RenderSystem>();
    // Without the index or a render system m_atlas stays empty. The screen is still built, with
    // null sprites.
    if (!index || !renderSystem) return;
    engine::SpriteAtlasDef def;
    def.name = std::string(framework::AtlasMgr::kUiAtlasPath);
    def.indexJson = index->text();
    // The page images are looked for beside the index, so both have to stay in the same place.
    def.loadPage = engine::AtlasPagesBeside(resources, framework::AtlasMgr::kUiAtlasPath, renderSystem->renderer());
    m_atlas = engine::SpriteAtlas::Load(def, renderSystem->renderer());
}

void UiDemo::LoadTexts() {
    LocalizationMgr::InitData(ResourceSources::Bytes(engine()));
}

// Null both when no atlas is loaded and when Find has nothing for the name, so callers must pass
// it on without dereferencing it.
engine::SpritePtr UiDemo::Sprite(const char* name) const {
    return m_atlas ? m_atlas->Find(name) : nullptr;
}

void UiDemo::BuildScreen() {
    engine::GameObject& cameraObject = scene().CreateGameObject("UICamera");
    cameraObject.AddComponent<framework::UICamera>()->SetBackdropColor(kNightNavy);

    engine::GameObject& root = scene().CreateGameObject("DemoCanvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    // This RectTransform is not added here by hand; it comes with the canvas components, so the
    // lookup has to follow them.
    RectTransform& canvas = *root.GetComponent<RectTransform>();

    RectTransform& ribbon =
        MakeRect(scene(), "Title", canvas.transform(), kTop, kCentre, {0.0f, kRibbonY}, kRibbonSize);
    AddImage(ribbon, Sprite("ribbon_title"), engine::Image::Type::Sliced);
    RectTransform& title = Face(scene(), ribbon, kRibbonFaceBottom, kRibbonFaceTop);
    AddText(title, kTitleFontSize, kTextPale, engine::TextAnchor::MiddleCenter).SetText("<b>Hushvale UI</b>");

    // These four hang their pieces on the shared canvas, while BuildPopup makes its own and
    // therefore takes no argument.
    BuildLanguageLines(canvas);
    BuildButtons(canvas);
    BuildCardList(canvas);
    BuildTimerRing(canvas);
    BuildPopup();
}

void UiDemo::BuildLanguageLines(RectTransform& canvas) {
    RectTransform& panel = MakeRect(scene(), "Languages", canvas.transform(), kTop, kTop,
                                    {0.0f, kLanguagePanelTop}, kLanguagePanelSize);
    AddImage(panel, Sprite("panel_small"), engine::Image::Type::Sliced);
    auto& rows = *panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    rows.SetPadding({kLanguagePadding, kLanguagePadding, kLanguagePadding, kLanguagePadding});
    // The group sets the width of the rows, which is why they are made with width 0 below; their
    // height stays at kLanguageRowHeight.
    rows.SetControlChildWidth(true);

    // The table is read here directly, because the panel shows 13 languages side by side, whereas
    // a LocalizationText is given just a key.
    const auto bytes = ResourceSources::Bytes(engine())(LocalizationMgr::kTablePath);
    // A missing table is passed as an empty span instead of dereferencing nothing. The bytes are
    // held in a local that outlives the table, so the span stays valid for the whole loop.
    const LanguageTable table = LanguageTable::Read(
        bytes ? std::span<const std::byte>(*bytes) : std::span<const std::byte>{}, table_format::BuildId());
    for (const LanguageLine& line : kLanguages) {
        RectTransform& row =
            MakeRect(scene(), line.name, panel.transform(), kTop, kTop, {}, {0.0f, kLanguageRowHeight});
        engine::Text& text = AddText(row, kLanguageFontSize, kTextPale, engine::TextAnchor::MiddleLeft);
        text.SetOverflow(engine::Text::Overflow::ShrinkToFit);
        text.SetText(LanguageLineText(table, line));
    }
}

void UiDemo::BuildButtons(RectTransform& canvas) {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonLook& look = kButtons[i];
        // Subtracting 1 centres three buttons: the indices 0, 1 and 2 give -340, 0 and 340.
        // Another number of buttons needs another offset.
        const float x = (static_cast<float>(i) - 1.0f) * kButtonSpacing;
        RectTransform& button =
            MakeRect(scene(), look.key, canvas.transform(), kTop, kCentre, {x, kButtonRowY}, kButtonSize);
        AddImage(button, Sprite(look.sprite), engine::Image::Type::Sliced);
        button.gameObject().AddComponent<framework::Qir_BtnScale>();
        // The label goes on the button's face, so it stays clear of the lip at the bottom.
        AddLocalized(Face(scene(), button, kButtonLipHeight), look.key, kButtonFontSize, look.label);
    }
}

void UiDemo::BuildCardList(RectTransform& canvas) {
    RectTransform& list =
        MakeRect(scene(), "CardList", canvas.transform(), kTop, kTop, {0.0f, kListTop}, kListSize);
    AddImage(list, Sprite("panel_small"), engine::Image::Type::Sliced);
    // Clips the cards to the panel, since the row is wider than the list.
    list.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = *list.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);

    RectTransform& content = RectTransform::Ensure(scene().CreateGameObject("Content", &list.transform()));
    // Anchored to the list's left edge over its full height. With the pivot on the left as well,
    // added width extends to the right and the first card stays in place.
    content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content.SetPivot({0.0f, 0.5f});
    content.SetSizeDelta({0.0f, 0.0f});
    auto& cards = *content.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    cards.SetSpacing(kCardSpacing);
    cards.SetPadding({kCardSpacing, kCardSpacing, 0.0f, 0.0f});
    cards.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The width follows the cards: eight of 220, seven gaps of 24 and 24 of padding at each end
    // make 1976. The list is 1000 wide, so 976 units are left to scroll.
    content.gameObject().AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);

    for (size_t i = 0; i < kCardIcons.size(); ++i) {
        // Position is left at zero because the layout group places the cards.
        RectTransform& card =
            MakeRect(scene(), kCardIcons[i], content.transform(), kCentre, kCentre, {}, kCardSize);
        AddImage(card, Sprite("card_frame"), engine::Image::Type::Sliced);
        RectTransform& icon =
            MakeRect(scene(), "Icon", card.transform(), kCentre, kCentre, {0.0f, kCardIconY}, kCardIconSize);
        // The icon keeps its proportions within the 120 x 120 square instead of being stretched to
        // it.
        AddImage(icon, Sprite(kCardIcons[i]), engine::Image::Type::Simple).SetPreserveAspect(true);
        RectTransform& label = MakeRect(scene(), "Price", card.transform(), kCentre, kCentre,
                                        {0.0f, kCardLabelY}, kCardLabelSize);
        // Prices count up from the index: the first card shows 150, the eighth 1200.
        AddText(label, kCardFontSize, kMoonlight, engine::TextAnchor::MiddleCenter)
            .SetText("<b>" + std::to_string((i + 1) * kCardPriceStep) + "</b>");
    }
}

void UiDemo::BuildTimerRing(RectTransform& canvas) {
    RectTransform& track =
        MakeRect(scene(), "TimerRing", canvas.transform(), kTop, kCentre, kRingPosition, kRingSize);
    // The same sprite is used twice: tinted dark here as the track, and on top of it as the part
    // that drains, so the emptied arc stays visible.
    AddImage(track, Sprite("avatar_frame"), engine::Image::Type::Simple).SetColor(kRingTrack);
    engine::Image& ring = AddImage(Stretched(scene(), "Fill", track.transform()), Sprite("avatar_frame"),
                                   engine::Image::Type::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    ring.SetFillOrigin(engine::Image::FillOrigin::Top);
    ring.SetFillAmount(kRingStartFill);
    // Starts from the current fill, so SetFillAmount has to come before it; halfway, after 21
    // seconds, the ring stands at 0.35. The lambdas refer to the Image in the scene, not to a
    // local copy, so they remain valid after this method returns.
    engine::Tween::To<float>(
        ring, [&ring] { return ring.fillAmount(); }, [&ring](float amount) { ring.SetFillAmount(amount); },
        0.0f, kRingSeconds)
        .SetEase(engine::Ease::Linear);
    RectTransform& icon = MakeRect(scene(), "Icon", track.transform(), kCentre, kCentre, {}, kRingIconSize);
    AddImage(icon, Sprite("icon_timer"), engine::Image::Type::Simple);
    // The label is a child of the canvas, not of the ring, so its position is measured from the
    // top of the screen like the ring's own.
    RectTransform& label =
        MakeRect(scene(), "TimeLeft", canvas.transform(), kTop, kCentre, kRingLabelPosition, kRingLabelSize);
    AddLocalized(label, "Time left", kButtonFontSize, kTextDim);
}

void UiDemo::BuildPopup() {
    engine::GameObject& root = scene().CreateGameObject("Popup");
    auto& canvas = *root.AddComponent<engine::Canvas>();
    // A separate canvas with its own sorting order puts the popup on the effect layer, apart from
    // the main canvas; DemoPopup reports the same layer for the window.
    canvas.SetSortingOrder(kPopupSortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<DemoPopup>()->SetPanelCanvas(&canvas);
    RectTransform& popupCanvas = *root.GetComponent<RectTransform>();

    // Made before Bg so that it lies behind the panel. The reference is kept because the opening
    // tween below needs it.
    engine::Image& mask = AddImage(Stretched(scene(), "Mask", popupCanvas.transform()), Sprite("mask_dim"),
                                   engine::Image::Type::Simple);
    RectTransform& bg =
        MakeRect(scene(), "Bg", popupCanvas.transform(), kTop, kCentre, {0.0f, kPopupY}, kPopupSize);
    bg.gameObject().AddComponent<engine::CanvasGroup>();

    // The glass stays inside the frame by kGlassInset, so its square corners do not show past the
    // frame's rounded ones.
    RectTransform& glass = Stretched(scene(), "Glass", bg.transform(), kGlassInset);
    glass.gameObject().AddComponent<engine::RawImage>()->SetColor(kGlassTint);
    glass.gameObject().AddComponent<framework::Qir_UIGlass>();
    // Added after the glass and so drawn over it; the tint's alpha of 0.45 lets the glass show
    // through the panel.
    AddImage(Stretched(scene(), "Frame", bg.transform()), Sprite("panel_big"), engine::Image::Type::Sliced)
        .SetColor(kFrameTint);

    // Anchored to the panel's top edge by its own bottom edge, so it stands wholly above the
    // panel, from 10 to 122 units over it.
    RectTransform& ribbon = MakeRect(scene(), "Ribbon", bg.transform(), kTop, {0.5f, 0.0f},
                                     {0.0f, kPopupRibbonY}, kPopupRibbonSize);
    AddImage(ribbon, Sprite("ribbon_title"), engine::Image::Type::Sliced);
    AddLocalized(Face(scene(), ribbon, kRibbonFaceBottom, kRibbonFaceTop), "Angel Shield", kTitleFontSize,
                 kTextPale);
    RectTransform& body =
        MakeRect(scene(), "Body", bg.transform(), kCentre, kCentre, {0.0f, kPopupBodyY}, kPopupBodySize);
    AddLocalized(body, "Watch a video to make your door invulnerable for 20 seconds.", kButtonFontSize,
                 kTextPale);

    // Anchor and pivot are both at the bottom centre, so the offset is the gap below the button:
    // it covers 40 to 166 units above the panel's lower edge.
    RectTransform& use = MakeRect(scene(), "Use", bg.transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                  {0.0f, kPopupButtonY}, kPopupButtonSize);
    AddImage(use, Sprite("btn_yellow"), engine::Image::Type::Sliced);
    use.gameObject().AddComponent<framework::Qir_BtnScale>();
    AddLocalized(Face(scene(), use, kButtonLipHeight), "Use", kButtonFontSize, kDeepNight);
    // Hung by its own top right corner from the panel's, so the negative offsets move it 10 units
    // inwards on both axes.
    RectTransform& close =
        MakeRect(scene(), "Close", bg.transform(), {1.0f, 1.0f}, {1.0f, 1.0f}, kCloseOffset, kCloseSize);
    AddImage(close, Sprite("btn_close"), engine::Image::Type::Simple);
    close.gameObject().AddComponent<framework::Qir_BtnScale>();

    // Comes last, when the panel has all its children, so the opening moves a finished popup. The
    // mask and its target alpha of 0.45 are handed over separately, because the mask is a sibling
    // of Bg and not part of it.
    framework::Qir_TweenTool::PopupOpen(bg.transform(), &mask, kDimAlpha, {});
}

}  // namespace hushvale
