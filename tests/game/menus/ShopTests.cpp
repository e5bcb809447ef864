/*
 * Walks through the shop as a player would, from the main menu's button to the workshop cards, the
 * tabs and the pets. Progress lives in the save, which the tests set before opening or read after
 * a press, while the window's labels and buttons are checked against it. A buy must show in the
 * save, in the shop and in the main menu alike. Pets are unlocked by an ad watched to its end, and
 * the save keeps a single chosen pet id.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/PropConfig.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Shop.h"
#include "game/menus/PetShopItem.h"
#include "game/menus/PetShopPanel.h"
#include "game/menus/SpecialShopItem.h"
#include "game/menus/SpecialShopPanel.h"
#include "game/popups/Panel_Tip.h"

namespace menus_test {
namespace {

using hushvale::Panel_Shop;
using hushvale::PetShopItem;
using hushvale::PetShopPanel;
using hushvale::SpecialShopItem;
using hushvale::SpecialShopPanel;

// The key of the card in the stock, and also the name of the card's object, which is why it
// appears inside the paths below.
constexpr const char* kWatchTower = "瞭望台";
// Must agree with the price in the game's data: the buy cases are worked out from it, and the
// first test checks that the card shows 40.
constexpr int kWatchTowerPrice = 40;

class ShopTest : public MenuTest {
protected:
    // Opens the shop by its button in the main menu, not by showing the window directly, so the
    // button's own wiring is covered too.
    Panel_Shop& Open() {
        Show<hushvale::Panel_Main>();
        Click(Find<engine::Button>(*ui().GetWindow<hushvale::Panel_Main>(), "Safe/ShopBtn"));
        Seconds(0.5);
        EXPECT_TRUE(Shown<Panel_Shop>());
        return *ui().GetWindow<Panel_Shop>();
    }
    // A path that leads nowhere fails the test and gives null; an object without the wanted
    // component gives null with no failure reported here. TextOf uses the result unchecked, so its
    // path must lead to a text.
    template <class C>
    static C* Find(const framework::Qir_AWindow& window, const char* path) {
        engine::Transform* found = window.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject().GetComponent<C>() : nullptr;
    }
    static std::string TextOf(const framework::Qir_AWindow& window, const char* path) {
        return Find<engine::Text>(window, path)->text();
    }
    SpecialShopItem& Card(const Panel_Shop& shop, const std::string& key) {
        for (const auto& card : shop.FindPage<SpecialShopPanel>()->Cards()) {
            if (card->Key() == key) return *card.Get();
        }
        ADD_FAILURE() << "no card for " << key;
        // A reference has to be returned even after the failure is recorded, so the first card
        // stands in; the page must have at least one.
        return *shop.FindPage<SpecialShopPanel>()->Cards().front().Get();
    }
    // Gives an empty string unless a tip is running, so that text left over from an earlier tip is
    // not mistaken for a new one.
    std::string ShownTip() {
        auto* tip = ui().GetWindow<hushvale::Panel_Tip>();
        return tip && tip->IsTipRunning() ? tip->TipText()->text() : "";
    }
    PetShopPanel& OpenPets() {
        Panel_Shop& shop = Open();
        Click(shop.Tab("Pets"));
        return *shop.FindPage<PetShopPanel>();
    }
    // Gives one word for each card in page order. Unequip is looked at before equip, and "unlock"
    // is what remains when neither button is active; the unlock button itself is not examined.
    static std::vector<std::string> PetButtons(const PetShopPanel& page) {
        std::vector<std::string> shown;
        for (const auto& card : page.Cards()) {
            const PetShopItem& pet = *card.Get();
            shown.push_back(pet.UnequipButton()->gameObject().activeSelf() ? "unequip"
                            : pet.EquipButton()->gameObject().activeSelf() ? "equip"
                                                                          : "unlock");
        }
        return shown;
    }
};

TEST_F(ShopTest, EveryPropTheBuildMenuBuildsFromStockHasACardWithItsSpecialPrice) {
    const Panel_Shop& shop = Open();
    std::vector<std::string> keys;
    for (const auto& card : shop.FindPage<SpecialShopPanel>()->Cards()) {
        keys.push_back(card->Key());
        // Must stop the test on null, as the next line reads the price through the record.
        ASSERT_NE(card->ShownRecord(), nullptr) << card->Key();
        EXPECT_GT(card->ShownRecord()->priceSpecial, 0) << card->Key();
    }
    // The keys are compared as a list, so the order of the cards is checked along with their
    // presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"维修台", "瞭望台", "粒子加速器", "电磁圈", "诱捕", "倒刺", "断头台",
                                              "符咒弹射器", "能量罩", "取款机", "冰箱"}));
    EXPECT_EQ(TextOf(shop, "Panel/WorkshopPage/Viewport/Content/瞭望台/BuyButton/Price"), "40");
}

// A refused buy leaves coinsAfter equal to coins and stockAfter at 0.
struct BuyCase {
    int coins;
    int coinsAfter;
    int stockAfter;
    bool refused;
};

void PrintTo(const BuyCase& c, std::ostream* out) {
    *out << c.coins << " coins";
}

class ShopBuyTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyTest, ABuyPaysThePriceIntoTheStockOrIsRefusedWithATip) {
    // The coins are set before the shop opens, so the card's first state already reflects them.
    save().SpecialCoin = GetParam().coins;
    Panel_Shop& shop = Open();
    SpecialShopItem& tower = Card(shop, kWatchTower);
    EXPECT_EQ(tower.IsAffordable(), !GetParam().refused);
    Click(tower.BuyButton());
    EXPECT_EQ(save().SpecialCoin, GetParam().coinsAfter);
    EXPECT_EQ(save().GetTochonologyNumber(kWatchTower), GetParam().stockAfter);
    // A buy that goes through must show no tip at all, which the empty string stands for.
    EXPECT_EQ(ShownTip(), GetParam().refused ? "Not enough Brumble Coins." : "");
    const std::string coins = std::to_string(GetParam().coinsAfter);
    EXPECT_EQ(TextOf(shop, "Panel/CoinBar/Amount"), coins);
    // The main menu's coin bar has to follow as well, though the coins were spent in the shop.
    EXPECT_EQ(TextOf(*ui().GetWindow<hushvale::Panel_Main>(), "Safe/CoinBar/Amount"), coins);
    EXPECT_EQ(TextOf(shop, "Panel/WorkshopPage/Viewport/Content/瞭望台/OwnedNumber"),
              std::to_string(GetParam().stockAfter));
    // Affordability must be worked out again after the buy: from 100 coins 60 remain and the card
    // stays affordable, from 40 none remain and it does not.
    EXPECT_EQ(tower.IsAffordable(), GetParam().coinsAfter >= kWatchTowerPrice);
}

// 40 and 39 coins are the two sides of the price: the exact price buys and leaves 0, one coin less
// is refused and leaves 39.
INSTANTIATE_TEST_SUITE_P(Coins, ShopBuyTest,
                         ::testing::Values(BuyCase{kWatchTowerPrice, 0, 1, false},
                                           BuyCase{kWatchTowerPrice - 1, kWatchTowerPrice - 1, 0, true},
                                           BuyCase{0, 0, 0, true}, BuyCase{100, 60, 1, false}),
                         [](const auto& info) { return std::to_string(info.param.coins) + "Coins"; });

TEST_F(ShopTest, TheTabsShowTheirPagesAndTheShopReopensOnTheWorkshop) {
    Panel_Shop& shop = Open();
    // Both pages are looked up once and read again after the shop is reopened, so the test relies
    // on the window keeping its page objects.
    auto* workshop = shop.FindPage<SpecialShopPanel>();
    auto* pets = shop.FindPage<PetShopPanel>();
    EXPECT_TRUE(workshop->gameObject().activeSelf());
    EXPECT_FALSE(pets->gameObject().activeSelf());
    Click(shop.Tab("Pets"));
    EXPECT_FALSE(workshop->gameObject().activeSelf());
    EXPECT_TRUE(pets->gameObject().activeSelf());
    EXPECT_EQ(pets->Cards().size(), 4u);
    // The shop is left on the pets page on purpose, so that reopening on the workshop shows a
    // reset and not just an unchanged tab.
    PressBack();
    Seconds(0.5);
    Click(Find<engine::Button>(*ui().GetWindow<hushvale::Panel_Main>(), "Safe/ShopBtn"));
    EXPECT_TRUE(workshop->gameObject().activeSelf());
    EXPECT_FALSE(pets->gameObject().activeSelf());
}

TEST_F(ShopTest, APetUnlocksOnlyAfterAWatchedVideoAndOneEquippedPetReplacesTheOther) {
    PetShopPanel& page = OpenPets();
    EXPECT_EQ(PetButtons(page), (std::vector<std::string>{"equip", "unlock", "unlock", "unlock"}))
        << "the first pet needs no video";
    PetShopItem& owl = *page.Cards()[1].Get();

    Click(owl.UnlockButton());
    // An ad closed early must grant nothing, yet leave the card able to start another one, which
    // the next press does.
    CloseAdEarly();
    EXPECT_FALSE(owl.IsUnlocked());
    Click(owl.UnlockButton());
    WatchAdToTheEnd();
    // Pet ids start at 1 and cards at index 0, so the card at index 1 is pet 2.
    EXPECT_TRUE(save().IsPetUnLock(2));
    // Unlocking does not equip: the second card now offers "equip", as the first does.
    EXPECT_EQ(PetButtons(page), (std::vector<std::string>{"equip", "equip", "unlock", "unlock"}));

    Click(page.Cards()[0]->EquipButton());
    EXPECT_EQ(save().PetChoiceId, 1);
    Click(owl.EquipButton());
    EXPECT_EQ(save().PetChoiceId, 2);
    // With one chosen id in the save, equipping pet 2 turns the first card back to "equip" without
    // a press on its unequip button.
    EXPECT_EQ(PetButtons(page), (std::vector<std::string>{"equip", "unequip", "unlock", "unlock"}));
    EXPECT_TRUE(owl.transform().Find("InUse")->gameObject().activeSelf());

    Click(owl.UnequipButton());
    // A negative id means no pet is equipped; the test accepts any negative value.
    EXPECT_LT(save().PetChoiceId, 0);
    EXPECT_EQ(PetButtons(page), (std::vector<std::string>{"equip", "equip", "unlock", "unlock"}));
}

}  // namespace
}  // namespace menus_test
