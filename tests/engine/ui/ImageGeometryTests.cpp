/*
 * Has an Image fill meshes and checks where the quads land, which part of the sprite they show and
 * how much area they cover. The fixture gives an image a bordered sprite; a test changes its type,
 * fill or sprite, builds a fresh mesh and measures it with the geometry helpers. Linear and radial
 * fills run from tables, one test per row. The mesh checks hand a rect straight to Populate, so
 * they need no layout pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"

namespace ui_test {
namespace {

// Side of the square page in pixels. As a power of two it turns whole pixel positions into uv
// values without rounding.
constexpr float kPage = 256.0f;

// A 96 x 48 region of the page with unequal borders per axis, so swapped axes would show up. In uv
// it spans 64/256 to 160/256 across and 32/256 to 80/256 down.
SpritePtr PanelSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = {7};
    sprite->rect = {64, 32, 96, 48};
    sprite->pageSize = {kPage, kPage};
    sprite->border[0] = 12;  // left
    sprite->border[1] = 8;   // bottom
    sprite->border[2] = 12;  // right
    sprite->border[3] = 8;   // top
    return sprite;
}

// Shoelace area of a quad (a triangle repeats a corner); positive when clockwise.
float ClockwiseArea(const UiQuad& quad) {
    // The cross products add up to twice the signed area, negative for clockwise corners when y
    // points up, hence the minus on return. For the 200 x 100 rect each of the four edges adds
    // -10000, and -(-40000) / 2 gives 20000.
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the loop from corner 3 back to corner 0. A repeated corner adds a.x *
        // a.y - a.x * a.y = 0, so triangles need no special case.
        const Vector2 a = quad.corners[i], b = quad.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return -twice * 0.5f;
}

// The sum is signed: overlapping quads count twice and a quad wound the other way subtracts.
// Matching the expected area therefore speaks for a mesh without gaps or overlaps.
float TotalArea(const UiMesh& mesh) {
    float area = 0.0f;
    for (const UiQuad& quad : mesh) area += ClockwiseArea(quad);
    return area;
}

// Weights each quad's corner average by its area. For a triangle the repeated corner pulls the
// average towards itself, so the result is approximate; the radial test uses just the sign on each
// axis.
Vector2 Centroid(const UiMesh& mesh) {
    Vector2 sum;
    float weight = 0.0f;
    for (const UiQuad& quad : mesh) {
        const float area = ClockwiseArea(quad);
        const Vector2 mid = (quad.corners[0] + quad.corners[1] + quad.corners[2] + quad.corners[3]) / 4.0f;
        sum += mid * area;
        weight += area;
    }
    // An empty mesh has no weight. Dividing 0 by 0 would give NaN, which the radial test's sign
    // check would turn into -1.
    return weight > 0.0f ? sum / weight : Vector2{};
}

// Smallest axis-aligned box around the corners, whatever their order.
UiRect Bounds(const UiQuad& quad) {
    Vector2 lo = quad.corners[0], hi = quad.corners[0];
    for (const Vector2& c : quad.corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return UiRect::FromMinMax(lo, hi);
}

// Centred on the origin, so the sign of a coordinate tells which half of the rect it lies in. Its
// 2:1 shape matches the sprite's.
const UiRect kRect{-100, -50, 200, 100};

class ImageTest : public UiTest {
protected:
    ImageTest() : image(*Element("image", {200, 100}).gameObject().AddComponent<Image>()) {
        image.SetSprite(PanelSprite());
    }
    // Starts from an empty mesh each time, so quad counts never carry over from an earlier build
    // in the same test.
    UiMesh Build() {
        UiMesh mesh;
        image.Populate(mesh, kRect, {});
        return mesh;
    }
    Image& image;
};

// Corners run clockwise from the top left. Canvas y points up while v grows down the page, so the
// top edge carries the smaller v, 32/256, and the bottom edge 80/256.
TEST_F(ImageTest, SimpleImageMapsTheSpriteRegionOntoTheRect) {
    const UiMesh mesh = Build();
    ASSERT_EQ(mesh.size(), 1u);
    const UiQuad& quad = mesh[0];
    EXPECT_EQ(quad.texture, TextureId{7});
    EXPECT_EQ(quad.corners[0], (Vector2{-100, 50}));  // top-left
    EXPECT_EQ(quad.uv[0], (Vector2{64 / kPage, 32 / kPage}));
    EXPECT_EQ(quad.corners[2], (Vector2{100, -50}));  // bottom-right
    EXPECT_EQ(quad.uv[2], (Vector2{160 / kPage, 80 / kPage}));
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    image.SetType(Image::Type::Sliced);
    UiMesh mesh = Build();
    ASSERT_EQ(mesh.size(), 9u);
    EXPECT_FLOAT_EQ(TotalArea(mesh), 200 * 100);
    // Bottom-left slice: the border's size in canvas units, the sprite's corner in uv.
    EXPECT_EQ(Bounds(mesh[0]), (UiRect{-100, -50, 12, 8}));
    // Corner 3 is the bottom left and corner 1 the top right. The slice covers 12 pixels across,
    // 64 to 76, and 8 pixels up from the region's lower edge, 80 to 72.
    EXPECT_FLOAT_EQ(mesh[0].uv[3].x, 64 / kPage);
    EXPECT_FLOAT_EQ(mesh[0].uv[3].y, 80 / kPage);
    EXPECT_FLOAT_EQ(mesh[0].uv[1].x, 76 / kPage);
    EXPECT_FLOAT_EQ(mesh[0].uv[1].y, 72 / kPage);
    // The centre spans everything between the borders.
    EXPECT_EQ(Bounds(mesh[4]), (UiRect{-88, -42, 176, 84}));

    // Dropping the centre removes exactly one quad and its 176 x 84 area, leaving 20000 - 14784 =
    // 5216.
    image.SetFillCenter(false);
    mesh = Build();
    EXPECT_EQ(mesh.size(), 8u);
    EXPECT_FLOAT_EQ(TotalArea(mesh), 200 * 100 - 176 * 84);
}

// Borders shrink per axis: the height of 100 has room for 8 + 8, so the slice stays 8 high while
// its width halves. The full area must still be covered although the middle column has no width
// left.
TEST_F(ImageTest, SlicedBordersShrinkWhenTheRectIsSmallerThanThem) {
    image.SetType(Image::Type::Sliced);
    UiMesh mesh;
    image.Populate(mesh, {0, 0, 12, 100}, {});
    // 12 + 12 units of border in 12 units of width: each side gets half.
    EXPECT_EQ(Bounds(mesh[0]), (UiRect{0, 0, 6, 8}));
    EXPECT_FLOAT_EQ(TotalArea(mesh), 12 * 100);
}

// The type stays Sliced, but with four zero borders there is nothing to slice, so one quad is
// expected instead of nine.
TEST_F(ImageTest, SlicedImageWithoutABorderDrawsSimple) {
    auto plain = std::make_shared<Sprite>(*PanelSprite());
    std::fill(std::begin(plain->border), std::end(plain->border), 0.0f);
    image.SetSprite(plain);
    image.SetType(Image::Type::Sliced);
    EXPECT_EQ(Build().size(), 1u);
}

struct LinearFillCase {
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    // An empty rect means that no quad at all is expected, not a quad of zero size.
    UiRect visible;  // within kRect
};

// The visible part keeps the edge named by the origin. A quarter from the top is 100 * 0.25 = 25
// high and starts at 50 - 25 = 25.
const LinearFillCase kLinearFills[] = {
    {"horizontal empty", Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.0f, {}},
    {"horizontal half from left",
     Image::FillMethod::Horizontal,
     Image::FillOrigin::Left,
     0.5f,
     {-100, -50, 100, 100}},
    {"horizontal half from right",
     Image::FillMethod::Horizontal,
     Image::FillOrigin::Right,
     0.5f,
     {0, -50, 100, 100}},
    {"horizontal full", Image::FillMethod::Horizontal, Image::FillOrigin::Left, 1.0f, kRect},
    {"vertical half from bottom",
     Image::FillMethod::Vertical,
     Image::FillOrigin::Bottom,
     0.5f,
     {-100, -50, 200, 50}},
    {"vertical quarter from top",
     Image::FillMethod::Vertical,
     Image::FillOrigin::Top,
     0.25f,
     {-100, 25, 200, 25}},
};

class LinearFillTest : public ImageTest, public ::testing::WithParamInterface<LinearFillCase> {};

TEST_P(LinearFillTest, ShowsTheFilledPartWithTheMatchingPartOfTheSprite) {
    const LinearFillCase& c = GetParam();
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    const UiMesh mesh = Build();
    if (c.visible.IsEmpty()) {
        EXPECT_TRUE(mesh.empty());
        return;
    }
    ASSERT_EQ(mesh.size(), 1u);
    EXPECT_EQ(Bounds(mesh[0]), c.visible);
    // The sprite is cut, not squeezed: uv follows position across the whole rect.
    const image_geometry::UvMap whole = image_geometry::SpriteUv(*image.sprite(), kRect);
    // With half filled from the left, the cut edge at x = 0 must show the middle of the sprite, u
    // = 112/256, rather than its right edge at 160/256.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh[0].uv[i], whole(mesh[0].corners[i]));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearFillTest, ::testing::ValuesIn(kLinearFills), CaseName());

struct RadialCase {
    const char* name;
    Image::FillOrigin origin;
    bool clockwise;
    float amount;
    // Equals the amount in these rows because the sweep is even per eighth, not per true angle. An
    // eighth from the bottom is the triangle from the centre to (0, -50) and (-100, -50): 2500 of
    // 20000. A true 45 degrees would cover just 1250.
    float areaFraction;
    Vector2 centroidSide;  // sign of the filled part's centroid on each axis (0: centred)
};

// Clockwise from the bottom heads left first, hence the -1 on x. Three quarters clockwise from the
// left leave out the bottom-left quarter, which pushes the centroid up and right.
const RadialCase kRadials[] = {
    {"empty", Image::FillOrigin::Bottom, true, 0.0f, 0.0f, {0, 0}},
    {"eighth reaches the corner", Image::FillOrigin::Bottom, true, 0.125f, 0.125f, {-1, -1}},
    {"quarter from bottom clockwise", Image::FillOrigin::Bottom, true, 0.25f, 0.25f, {-1, -1}},
    {"half from bottom clockwise", Image::FillOrigin::Bottom, true, 0.5f, 0.5f, {-1, 0}},
    {"half from bottom anticlockwise", Image::FillOrigin::Bottom, false, 0.5f, 0.5f, {1, 0}},
    {"quarter from top clockwise", Image::FillOrigin::Top, true, 0.25f, 0.25f, {1, 1}},
    {"three quarters from left", Image::FillOrigin::Left, true, 0.75f, 0.75f, {1, 1}},
    {"full", Image::FillOrigin::Right, false, 1.0f, 1.0f, {0, 0}},
};

class RadialFillTest : public ImageTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFillTest, SweepsFromTheOriginInTheGivenDirection) {
    const RadialCase& c = GetParam();
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    const UiMesh mesh = Build();
    EXPECT_NEAR(TotalArea(mesh), c.areaFraction * kRect.width * kRect.height, 1e-2);
    // The small negative allowance is for rounding in slivers of almost no area.
    for (const UiQuad& quad : mesh) EXPECT_GE(ClockwiseArea(quad), -1e-3) << "one winding for every quad";
    const Vector2 centroid = Centroid(mesh);
    // Values within 0.01 of the axis count as centred, so rounding does not turn a balanced shape
    // into a side.
    auto side = [](float v) { return std::abs(v) < 1e-2f ? 0.0f : (v > 0 ? 1.0f : -1.0f); };
    EXPECT_EQ((Vector2{side(centroid.x), side(centroid.y)}), c.centroidSide);
}

INSTANTIATE_TEST_SUITE_P(Cases, RadialFillTest, ::testing::ValuesIn(kRadials), CaseName());

TEST_F(ImageTest, FillAmountIsClamped) {
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

// Width is the limit: 100 wide gives 100 * 48 / 96 = 50 high. The spare 50 units stay above,
// because the pivot at the bottom left holds the image in place.
TEST_F(ImageTest, PreserveAspectFitsTheSpriteAroundThePivot) {
    image.SetPreserveAspect(true);
    UiMesh mesh;
    // A 2:1 sprite in a square whose pivot is its bottom-left corner.
    image.Populate(mesh, {0, 0, 100, 100}, {});
    EXPECT_EQ(Bounds(mesh[0]), (UiRect{0, 0, 100, 50}));
}

// At 50 pixels per unit, 96 x 48 pixels come out doubled. The layout pass must run before
// canvasRect shows the new size.
TEST_F(ImageTest, NativeSizeFollowsThePixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>(*PanelSprite());
    sprite->pixelsPerUnit = 50.0f;
    image.SetSprite(sprite);
    image.SetNativeSize();
    ui.Layout();
    EXPECT_EQ(image.rectTransform().canvasRect().size(), (Vector2{192, 96}));
}

// A missing sprite must be harmless in each image type, and also when sizing: SetNativeSize has to
// return normally and the preferred width is 0.
TEST_F(ImageTest, NoSpriteDrawsNothing) {
    image.SetSprite(nullptr);
    for (Image::Type type : {Image::Type::Simple, Image::Type::Sliced, Image::Type::Filled}) {
        image.SetType(type);
        EXPECT_TRUE(Build().empty());
    }
    image.SetNativeSize();
    EXPECT_EQ(image.PreferredSize(LayoutAxis::Horizontal, {}), 0.0f);
}

}  // namespace
}  // namespace ui_test
