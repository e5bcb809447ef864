/*
 * Builds the whole screen in the constructor: sprites first, then a canvas with a grid, then the
 * cards, which the grid layout positions. Both sprites are cut from one generated texture, so the
 * images need no asset files and share a texture id. Images are added through AddImage, which
 * keeps imageCount() true, while labels and buy buttons are kept as handles for callers.
 */
#include "engine/ui/scenarios/CardGridScreen.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kIconPixels = 32;
constexpr float kGridTopPadding = 20.0f;
constexpr Vector2 kIconSize{64.0f, 64.0f};
constexpr Vector2 kIconOffset{12.0f, -12.0f};  // from the card's top-left corner
// On a stretched axis the size is relative to the parent: a card 200 wide gets a bar of 176.
constexpr Vector2 kBarSize{-24.0f, 12.0f};     // stretched across, less the margins
constexpr float kBarHeightFromBottom = 64.0f;
constexpr Vector2 kBuySize{120.0f, 40.0f};
constexpr float kBuyMargin = 8.0f;
// Clears the icon, which ends at 12 + 64 = 76 from the left, and the bar and buy button below. A
// 200 x 180 card leaves 104 x 88 for the label.
constexpr Vector2 kLabelInsetMin{88.0f, 84.0f};
constexpr Vector2 kLabelInsetMax{-8.0f, -8.0f};
constexpr int kProgressSteps = 10;
constexpr int kPriceStep = 15;

RectTransform& CreateRect(Scene& scene, const std::string& name, Transform& parent) {
    return RectTransform::Ensure(scene.CreateGameObject(name, &parent));
}

}  // namespace

CardGridScreen::CardGridScreen(Scene& scene, Renderer& renderer, const CardGridScreenDef& def) {
    // Must come before the cards, which take m_panel and m_icon as they are built.
    CreateSprites(renderer);
    GameObject& root = scene.CreateGameObject("CardGridScreen");
    m_canvas = root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    RectTransform& grid = CreateRect(scene, "Grid", root.transform());
    grid.StretchToParent();
    GridLayoutGroup& layout = *grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.SetCellSize(def.cardSize);
    layout.SetSpacing(def.spacing);
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // The defaults fit 1080 x 1920: five columns take 5 * 200 + 4 * 10 = 1040, and ten rows take
    // 10 * 180 + 9 * 10 = 1890, or 1910 with the top padding.
    layout.SetConstraintCount(def.columns);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    layout.SetPadding({.top = kGridTopPadding});
    for (int i = 0; i < def.cards; ++i) CreateCard(scene, grid.transform(), i, def);
}

void CardGridScreen::CreateSprites(Renderer& renderer) {
    const size_t bytes = static_cast<size_t>(kPagePixels) * kPagePixels * PixelImage::kBytesPerPixel;
    // Each byte is 0xFF, so any region of the page looks the same and the sprites can overlap on
    // it.
    const PixelImage page{kPagePixels, kPagePixels, std::vector<uint8_t>(bytes, 0xFF)};
    const TextureId texture = renderer.CreateTexture(page);
    const Vector2 pageSize{static_cast<float>(kPagePixels), static_cast<float>(kPagePixels)};
    auto panel = std::make_shared<Sprite>();
    panel->name = "panel";
    panel->texture = texture;
    panel->rect = {0, 0, kPagePixels, kPagePixels};
    panel->pageSize = pageSize;
    // Borders of 16 on a 64 pixel page leave a 32 pixel middle for the slices to stretch.
    std::fill(std::begin(panel->border), std::end(panel->border), kSliceBorderPixels);
    // Copied to share the panel's texture and page size; the rect and the borders must then be
    // replaced.
    auto icon = std::make_shared<Sprite>(*panel);
    icon->name = "icon";
    icon->rect = {0, 0, kIconPixels, kIconPixels};
    std::fill(std::begin(icon->border), std::end(icon->border), 0.0f);
    m_panel = panel;
    m_icon = icon;
}

Image& CardGridScreen::AddImage(GameObject& object, const SpritePtr& sprite, Image::Type type) {
    Image& image = *object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(type);
    ++m_imageCount;
    return image;
}

// Children are created in drawing order: the card's own background lies behind, and the label
// comes last, on top. Four images are added per card, so imageCount() is four times the card
// count.
void CardGridScreen::CreateCard(Scene& scene, Transform& grid, int index, const CardGridScreenDef& def) {
    RectTransform& card = CreateRect(scene, "Card" + std::to_string(index), grid);
    AddImage(card.gameObject(), m_panel, Image::Type::Sliced);
    card.gameObject().AddComponent<Button>();

    RectTransform& icon = CreateRect(scene, "Icon", card.transform());
    // Anchor and pivot both sit at the top-left corner, so with y up the offset (12, -12) moves
    // the icon right and down into the card.
    icon.SetAnchors({0, 1}, {0, 1});
    icon.SetPivot({0, 1});
    icon.SetSizeDelta(kIconSize);
    icon.SetAnchoredPosition(kIconOffset);
    AddImage(icon.gameObject(), m_icon, Image::Type::Simple).SetPreserveAspect(true);

    RectTransform& bar = CreateRect(scene, "Progress", card.transform());
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetSizeDelta(kBarSize);
    bar.SetAnchoredPosition({0, kBarHeightFromBottom});
    Image& fill = AddImage(bar.gameObject(), m_icon, Image::Type::Filled);
    // Cycles through ten levels without ever being empty: card 0 shows 0.1, card 9 shows 1.0 and
    // card 10 starts again at 0.1.
    fill.SetFillAmount(static_cast<float>(index % kProgressSteps + 1) / kProgressSteps);

    RectTransform& buy = CreateRect(scene, "Buy", card.transform());
    // Anchor and pivot at the bottom centre keep the button centred, with its lower edge 8 above
    // the card's.
    buy.SetAnchors({0.5f, 0}, {0.5f, 0});
    buy.SetPivot({0.5f, 0});
    buy.SetSizeDelta(kBuySize);
    buy.SetAnchoredPosition({0, kBuyMargin});
    AddImage(buy.gameObject(), m_panel, Image::Type::Sliced);
    m_buyButtons.emplace_back(buy.gameObject().AddComponent<Button>());

    RectTransform& labelRect = CreateRect(scene, "Label", card.transform());
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetOffsets(kLabelInsetMin, kLabelInsetMax);
    Text& label = *labelRect.gameObject().AddComponent<Text>();
    label.SetFontSize(def.fontSize);
    label.SetOverflow(Text::Overflow::ShrinkToFit);
    // Markup and a line break make the text exercise rich text: card 0 costs 15 coins, card 4
    // costs 75.
    label.SetText("<b>Item " + std::to_string(index) + "</b>\n<color=#FFD700>" +
                  std::to_string((index + 1) * kPriceStep) + "</color> coins");
    m_labels.emplace_back(&label);
}

}  // namespace engine
