/*
 * Tests two small pieces of match display, the level and health bar and the white flash on a hit.
 * Both are built from JSON templates written here, so the tests depend on the component's fields
 * and not on the shipped template files. The bar is judged by the width its fill really has in the
 * world, and the flash by its sprite's alpha as time is stepped.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/presentation/AttackEffController.h"
#include "game/presentation/BloodController.h"

namespace presentation_test {
namespace {

using hushvale::AttackEffController;
using hushvale::BloodController;

// Widths come from float products such as 0.76 times a fraction, so they are compared with a small
// margin rather than exactly.
constexpr float kTolerance = 1e-4f;

// The ghost's bar of docs/templates.md, its label hidden as an experience bar's may be.
constexpr std::string_view kGhostBar = R"({
  "formatVersion": 1,
  "root": {
    "name": "Blood",
    "components": [{ "type": "BloodController", "fields": {
      "bloodSp": { "path": "Fill", "component": "SpriteRenderer" },
      "baseSp": { "path": "Frame", "component": "SpriteRenderer" },
      "originSizeX": 0.76 } }],
    "children": [
      { "name": "Frame", "components": [{ "type": "SpriteRenderer",
          "fields": { "sprite": { "atlas": "MainUI", "sprite": "bar_world_frame" }, "sortingOrder": 20 } }] },
      { "name": "Fill", "transform": { "position": [-0.38, 0, 0], "scale": [1, 1.5, 1] },
        "components": [{ "type": "SpriteRenderer",
          "fields": { "sprite": { "atlas": "MainUI", "sprite": "bar_world_red" }, "sortingOrder": 21 } }] },
      { "name": "Lv", "active": false, "components": [{ "type": "TextRenderer", "fields": { "text": "Lv.1" } }] }
    ]
  }
})";

// The sp field has the path ".", the object itself, because the sprite renderer sits beside the
// controller and not on a child.
constexpr std::string_view kFlash = R"({
  "formatVersion": 1,
  "root": {
    "name": "Flash",
    "components": [
      { "type": "SpriteRenderer", "fields": { "sprite": { "atlas": "道具", "sprite": "攻击白光" } } },
      { "type": "AttackEffController", "fields": { "sp": "." } }
    ]
  }
})";

class BarTest : public PresentationTest {
protected:
    // The base fixture is complete before this runs, so the template can be built here. The bar is
    // held by reference and the fixture does not own it.
    BarTest() : bar(*FromJson(kGhostBar).GetComponent<BloodController>()) {}

    // Multiplies the sprite's own width by the horizontal scale. The checks thus hold whatever
    // width the fill's picture has, which a check of the scale alone would not.
    float FillWidth() const {
        const engine::SpriteRenderer& fill = *bar.BloodSprite();
        return fill.sprite()->worldSize().x * fill.transform().localScale().x;
    }

    BloodController& bar;
};

struct WidthCase {
    // A fraction where 1 is full, not a number up to 100. Values outside 0 to 1 are allowed as
    // input.
    float percent;
    float width;  // units
};

TEST_F(BarTest, TheFillIsItsFractionOfTheFullWidthAndKeepsItsHeight) {
    ASSERT_NE(bar.BloodSprite(), nullptr);
    ASSERT_NE(bar.BloodSprite()->sprite(), nullptr);
    ASSERT_NE(bar.BaseSprite(), nullptr);
    // Outside 0..1 the bar stays inside its frame rather than overflowing or mirroring.
    const WidthCase cases[] = {{0.5f, 0.38f}, {1.0f, 0.76f}, {0.25f, 0.19f},
                               {0.0f, 0.0f},  {1.5f, 0.76f}, {-0.2f, 0.0f}};
    // The full width is 0.76, so 0.25 gives 0.25 * 0.76 = 0.19. 1.5 is held at 1 and gives 0.76,
    // and -0.2 is held at 0 and gives no width.
    for (const WidthCase& c : cases) {
        bar.SetPercent(c.percent);
        EXPECT_NEAR(FillWidth(), c.width, kTolerance) << c.percent;
        // The template scales the fill to 1.5 in height, so setting the width may change only x.
        EXPECT_EQ(bar.BloodSprite()->transform().localScale().y, 1.5f);
    }
    // Shrinks the bar to 0.076 first, so the full width afterwards must come from Clear. Clearing
    // means a full bar, not an empty one.
    bar.SetPercent(0.1f);
    bar.Clear();
    EXPECT_NEAR(FillWidth(), 0.76f, kTolerance);
}

TEST_F(BarTest, TheLabelIsFoundHiddenAndWritten) {
    // The template's fields do not name the label, and its object is inactive. The controller has
    // to find it among its children all the same.
    ASSERT_NE(bar.LvText(), nullptr);
    bar.SetText("Lv.3");
    EXPECT_EQ(bar.LvText()->text(), "Lv.3");
}

TEST_F(BarTest, ABarWithoutLabelOrFillIgnoresWhatItCannotShow) {
    // Added straight to an empty object, so the controller has no fill, frame or label. Each call
    // below has to return without touching them.
    BloodController& bare = *scene().CreateGameObject("Bare").AddComponent<BloodController>();
    bare.SetText("Lv.2");
    bare.SetPercent(0.5f);
    bare.Clear();
    EXPECT_EQ(bare.LvText(), nullptr);
}

using FlashTest = PresentationTest;

TEST_F(FlashTest, TheFlashStartsUnseenAndEachHitFadesItFromOpaque) {
    AttackEffController& flash = *FromJson(kFlash).GetComponent<AttackEffController>();
    const engine::SpriteRenderer& sprite = *flash.Sp();
    // Show has not been called yet and the template sets no colour, so the controller itself must
    // have made the sprite transparent.
    EXPECT_EQ(sprite.color().a, 0.0f);

    flash.Show();
    EXPECT_EQ(sprite.color().a, 1.0f);
    Step(0.4);
    EXPECT_GT(sprite.color().a, 0.0f);
    EXPECT_LT(sprite.color().a, 1.0f);

    // A second hit before the fade ends starts it again from opaque.
    flash.Show();
    EXPECT_EQ(sprite.color().a, 1.0f);
    // The first hit is now 1.0 s old and the second 0.6 s. A fade is over within 0.9 s, as the
    // last check shows, so alpha above 0 here means the second Show started it afresh.
    Step(0.6);
    EXPECT_GT(sprite.color().a, 0.0f);
    Step(0.3);
    EXPECT_EQ(sprite.color().a, 0.0f);
}

}  // namespace
}  // namespace presentation_test
