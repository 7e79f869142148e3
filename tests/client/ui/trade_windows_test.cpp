/*
 * Drives the shop, depot, lumo shop and travel panels as a player would, and checks both what they
 * draw and which messages they send. A test gives a panel its view with SetCurrent, has a frame
 * drawn, taps a text by its locale key and then takes the sent frames. The panels get gold and,
 * apart from travel, the inventory from the fixture on each draw, so a change made in a test
 * counts from the next frame. Nothing answers the messages: gold, stock and balances stay as the
 * test set them, whatever is bought.
 */
#include <array>
#include <limits>

#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/ui/common/window_text.h"
#include "client/ui/trade/depot_panel.h"
#include "client/ui/trade/plan_text.h"
#include "client/ui/trade/shop_panel.h"
#include "client/ui/trade/travel_panel.h"
#include "shared/rules/premium_plans.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

using Testing::Frames;
using Names = std::vector<std::string>;

constexpr std::int64_t Npc = 77;

// Each call makes a new id, but copies of one stack share it, as in `std::vector(12,
// Stack("bread"))`. A test that checks ids needs one call per stack.
ItemView Stack(std::string defId, int quantity = 1, Rarity rarity = Rarity::Common) {
    return {Guid::New(), std::move(defId), quantity, rarity};
}

class TradeTest : public Testing::WindowFixture {
protected:
    std::optional<InventoryView> Inventory;
    std::int64_t Gold = 300;

    // Null until a test sets Inventory. The pointer leads into the optional, so it is fetched anew
    // for each draw.
    const InventoryView* KnownInventory() const { return Inventory ? &*Inventory : nullptr; }

    /// Those of `names` that are shown, in drawing order.
    Names ShownOf(const Names& names) const {
        // A text drawn twice is listed twice, so comparing the result with a list checks order and
        // number as well as presence.
        Names shown;
        for (const Gui::DrawnText& drawn : App.Texts()) {
            if (std::ranges::count(names, drawn.Text) > 0) shown.push_back(drawn.Text);
        }
        return shown;
    }

    Color ColorOf(std::string_view text) const { return App.FindText(text).value().Tint; }
};

class ShopTest : public TradeTest {
protected:
    ShopPanel Panel;

    // The view has to be set first, because Show draws a frame at once and the checks read that
    // frame.
    void Open(std::vector<ShopGood> goods, bool buys = true, std::int64_t npc = Npc) {
        Panel.SetCurrent(ShopView{npc, "npc.blacksmith.name", std::move(goods), buys});
        Show([this] { Panel.Draw(Width(), Height(), KnownInventory(), Gold, 1, "warrior", Button, Send); });
    }
};

TEST_F(ShopTest, SortsAndFiltersItsGoods) {
    // All prices are equal, so they cannot explain the expected order. The staff, which a warrior
    // cannot use, comes last, even behind "mystery", which is shown by its bare id.
    Open({{"staff_oak", 1}, {"mystery", 1}, {"cheese", 1}, {"bread", 1}, {"sword_iron", 1}, {"sword_rusty", 1}});
    const Names goods{"Rusty Sword", "Iron Sword", "Cheese", "Bread", "mystery", "Oak Staff"};
    EXPECT_EQ(ShownOf(goods), goods);
    // A category without goods gets no chip, hence no "Armor". "mystery" brings up no "Other" chip
    // either.
    EXPECT_EQ(ShownOf({"All", "Swords", "Staves", "Armor", "Supplies", "Other"}),
              (Names{"All", "Swords", "Staves", "Supplies"}));

    App.TapText("Supplies");
    EXPECT_EQ(ShownOf(goods), (Names{"Cheese", "Bread"}));

    // The new stock has no supplies, so the filter chosen above has to fall away, or the list
    // would be empty. With only swords and "mystery" left, the chips go too.
    Open({{"sword_iron", 1}, {"mystery", 1}});
    EXPECT_EQ(ShownOf(goods), (Names{"Iron Sword", "mystery"}));
    EXPECT_EQ(CountKey("ui.shop.cat.all"), 0);
}

TEST_F(ShopTest, GoldAndClassBarAPurchaseButLevelOnlyWarns) {
    Open({{"sword_iron", 300}, {"bread", 301}, {"staff_oak", 1}});
    // The tab bears the same text as the row buttons, so rows count from 1. The sword costs
    // exactly the 300 gold at hand, the bread one more.
    TapKey("ui.shop.buy", 1);
    TapKey("ui.shop.buy", 2);
    TapKey("ui.shop.unavailable");
    EXPECT_EQ(TakeSent(), Frames{NpcMessages::Buy(Npc, "sword_iron", 1)});
    EXPECT_EQ(ColorOf("Level 5"), WarningColor);
    EXPECT_TRUE(App.Shows("Only for: Mage"));

    TapKey("ui.inventory.close");
    EXPECT_FALSE(Panel.Open());
    EXPECT_EQ(TakeSent(), Frames{});
}

TEST_F(ShopTest, SellsWholeStacksOfWhatHasAPrice) {
    Open({{"bread", 5}});
    TapKey("ui.shop.sell");
    EXPECT_EQ(CountKey("ui.shop.nothing_to_sell"), 1);
    ExpectReadableEverywhere("shop-empty");

    Inventory = {.Backpack = {Stack("arrow_iron", 9), Stack("mystery"), Stack("wolf_pelt", 5), Stack("sword_moon")}};
    App.Frame();
    // One of the three is the tab, so two of the four stacks can be sold. The pelts are the first
    // of them, hence index 1 below, and the message names the stack's id without a quantity.
    EXPECT_EQ(CountKey("ui.shop.sell"), 3);
    EXPECT_EQ(ShownOf({"Wolf Pelt ×5", "60 gold"}).size(), 2);
    ExpectReadableEverywhere("shop-sell");
    TapKey("ui.shop.sell", 1);
    EXPECT_EQ(TakeSent(), Frames{NpcMessages::Sell(Npc, Inventory->Backpack[2].Id)});

    // Five pelts fetch 60 gold, so one is worth 12 and this stack 2,400,000,000, more than a
    // 32-bit int holds.
    Inventory->Backpack = {Stack("wolf_pelt", 200'000'000)};
    App.Frame();
    EXPECT_TRUE(App.Shows("2400000000"));
}

TEST_F(ShopTest, OnlyANewShopGoesBackToBuying) {
    Open({{"bread", 5}});
    TapKey("ui.shop.sell");
    // The same npc again counts as an update of the open shop, so the sell tab stays in front and
    // the goods stay hidden.
    Open({{"bread", 5}});
    EXPECT_FALSE(App.Shows("Bread"));

    Open({{"bread", 5}}, false, Npc + 1);
    EXPECT_TRUE(App.Shows("Bread"));
    EXPECT_EQ(CountKey("ui.shop.sell"), 0);
}

TEST_F(ShopTest, ShowsEveryCategoryReadably) {
    std::vector<ShopGood> goods;
    for (const auto* id : {"sword_steel", "staff_eclipse", "bow_hunter", "wraps_leather", "axe_woodsman", "armor_chain",
                           "robe_moonweave", "amulet_moonstone", "potion_health_large", "wolf_fang"}) {
        // The size is read before the item is added, so prices run from 150 to 1500 and the first
        // two are within 300 gold.
        goods.push_back({id, 150 * static_cast<int>(goods.size() + 1)});
    }
    Open(goods);
    ExpectReadableEverywhere("shop");
    // The drag starts on the rows and must not count as a tap on a buy button, which the empty
    // list of frames below confirms.
    App.Drag({600, 560}, {600, 210});
    ExpectReadableEverywhere("shop-end");
    EXPECT_EQ(TakeSent(), Frames{});
    ExpectSurvivesTinyScreens();
}

TEST_F(ShopTest, ChipsThatWouldRunOutOfTheWindowShareItsWidth) {
    std::vector<ShopGood> goods;
    for (const auto* id : {"sword_steel", "staff_eclipse", "bow_hunter", "wraps_leather", "axe_woodsman", "armor_chain",
                           "amulet_moonstone", "potion_health_large", "wolf_fang"}) {
        goods.push_back({id, 10});
    }
    Open(goods);
    for (const std::string_view locale : L10n::Locales) {
        // Draws a frame, so both chips are measured in the new language. It needs no undoing,
        // since each fixture loads the texts afresh.
        SetLanguage(locale);
        const Gui::DrawnText first = App.FindText(L10n::T("ui.shop.cat.all")).value();
        const Gui::DrawnText last = App.FindText(L10n::T("ui.shop.cat.other")).value();
        // The window is centred, so the last chip keeps the first one's margin.
        EXPECT_LE(last.Area.Right(), Width() - first.Area.X) << locale;
    }
}

class DepotTest : public TradeTest {
protected:
    DepotTest() {
        Show([this] { Panel.Draw(Width(), Height(), KnownInventory(), Gold, Button, Send); });
    }

    void OpenDepot(int slots, std::int64_t bankGold, std::vector<ItemView> items = {}) {
        Panel.SetCurrent(DepotView{Npc, "npc.depot.name", slots, bankGold, std::move(items)});
        App.Frame();
    }

    void OpenLumoShop(std::int64_t balance, std::vector<LumoOfferView> offers) {
        Panel.LumoShop.SetCurrent(LumoShopView{Npc, "npc.premium.name", balance, std::move(offers)});
        App.Frame();
    }

    // The four buttons have to be drawn even when they do nothing, since TapKey fails on a missing
    // text.
    Frames PressTheGoldButtons() {
        for (const auto* key : {"ui.depot.store_100", "ui.depot.store_all", "ui.depot.take_100", "ui.depot.take_all"}) {
            TapKey(key);
        }
        return TakeSent();
    }

    DepotPanel Panel;
};

TEST_F(DepotTest, MovesGoldOnlyFromWhereThereIsSome) {
    Gold = 50;
    // The lowest value has no positive counterpart in 64 bits, so negating it would overflow. A
    // balance below zero must offer nothing to take.
    OpenDepot(10, std::numeric_limits<std::int64_t>::min());
    // Positive amounts go into the bank, negative ones come out. With 50 gold, "store 100" still
    // sends 100: the panel does not cut the amount down.
    EXPECT_EQ(PressTheGoldButtons(), (Frames{BankMessages::Gold(Npc, 100), BankMessages::Gold(Npc, 50)}));

    Gold = 0;
    OpenDepot(10, 7000);
    EXPECT_EQ(PressTheGoldButtons(), (Frames{BankMessages::Gold(Npc, -100), BankMessages::Gold(Npc, -7000)}));
    EXPECT_TRUE(App.Shows("In the bank: 7000 gold"));
    ExpectReadableEverywhere("depot-empty");
}

TEST_F(DepotTest, StoresOnlyWhileThereIsRoom) {
    Inventory = {.Equipment = {Stack("sword_iron")}, .Backpack = {Stack("bread", 5), Stack("cheese")}};
    const std::vector items{Stack("wolf_pelt"), Stack("mystery")};
    const Frame withdrawal = BankMessages::Withdraw(Npc, items[1].Id);

    // Two items are stored: 3 slots leave room for one more, 2 are full and 1 is over the limit.
    // Withdrawing works in all three cases, depositing only in the first.
    for (const int slots : {3, 2, 1}) {
        SCOPED_TRACE(slots);
        OpenDepot(slots, 0, items);
        TapKey("ui.depot.store", 1);
        TapKey("ui.depot.take", 1);
        Frames expected{withdrawal};
        if (slots == 3) expected.insert(expected.begin(), BankMessages::Deposit(Npc, Inventory->Backpack[1].Id));
        EXPECT_EQ(TakeSent(), expected);
        EXPECT_EQ(ColorOf(Text::Concat("Depot (2/", slots, ")")) == WarningColor, slots <= 2);
        EXPECT_EQ(CountKey("ui.depot.over_limit"), slots == 1);
    }
    // Worn equipment is not offered for storing, so the iron sword is missing.
    EXPECT_EQ(ShownOf({"Bread ×5", "Cheese", "Iron Sword", "mystery"}), (Names{"Bread ×5", "Cheese", "mystery"}));
}

TEST_F(DepotTest, TheColumnsEndAboveTheOverLimitLine) {
    Inventory = {.Backpack = std::vector(12, Stack("bread"))};
    OpenDepot(10, 0, std::vector(11, Stack("cheese")));
    const std::string& line = L10n::T("ui.depot.over_limit");
    const Rect warning = App.FindText(line).value().Area;
    for (const Gui::DrawnText& drawn : App.Texts()) {
        // Bounds is the part of a text in sight, so rows scrolled away do not count as covering
        // the line.
        EXPECT_FALSE(drawn.Text != line && drawn.Bounds.Overlaps(warning)) << drawn.Text;
    }
}

TEST_F(DepotTest, OffersTwoGiftsAtATime) {
    Panel.Gifts = {{1, "Welcome", {{"gold", "", 500}, {"item", "bread", 3}}}, {2, "Monthly"}, {3, "Loyalty"}};
    Inventory = {.Backpack = std::vector(12, Stack("potion_health_small", 20))};
    OpenDepot(10, 1'250'000, std::vector(11, Stack("staff_eclipse", 1, Rarity::Epic)));
    EXPECT_TRUE(App.FindText("500 gold · 3× Bread"));
    EXPECT_FALSE(App.Shows("Loyalty"));
    ExpectReadableEverywhere("depot");
    ExpectSurvivesTinyScreens();

    // The second gift has id 2. ExpectSurvivesTinyScreens ended on the old screen size, so its
    // button can be tapped again.
    TapKey("ui.gift.claim", 1);
    EXPECT_EQ(TakeSent(), Frames{PlanMessages::Claim(Npc, 2)});

    TapKey("ui.inventory.close");
    EXPECT_FALSE(Panel.Open());
    EXPECT_TRUE(Panel.Gifts.empty());
}

TEST_F(DepotTest, TheLumoShopCoversTheDepot) {
    OpenDepot(10, 0);
    OpenLumoShop(0, {});
    EXPECT_EQ(CountKey("ui.depot.backpack"), 0);
    EXPECT_EQ(CountKey("ui.lumoshop.empty"), 1);
    ExpectReadableEverywhere("lumos-empty");
    TapKey("ui.inventory.close");
    EXPECT_EQ(CountKey("ui.depot.backpack"), 1);

    OpenLumoShop(0, {});
    // Taking away the depot's view closes the lumo shop with it, whereas the close button above
    // only led back to the depot.
    Panel.SetCurrent(std::nullopt);
    EXPECT_FALSE(Panel.Open());
}

TEST_F(DepotTest, LumosBuyWhatIsAffordableAndNeitherOwnedNorSoldOut) {
    // Offer 1 costs the whole balance and sets no limit, so the 9 bought do not matter. Offer 2 is
    // sold out, offer 3 costs one lumo too many, offer 4 is owned, and offer 5 has one of 3 left.
    OpenLumoShop(
        1500,
        {{.Id = 1, .Kind = "item", .Ref = "bread", .Quantity = 5, .Rarity = "EPIC", .Price = 1500, .Bought = 9},
         {.Id = 2, .Kind = "item", .Ref = "cheese", .Rarity = "odd", .Price = 1, .Limit = 3, .Bought = 3},
         {.Id = 3,
          .Kind = "mount",
          .Ref = "mount_cervo_prata",
          .Sprite = "mount_cervo_prata",
          .Price = 1501,
          .Limit = 1},
         {.Id = 4, .Kind = "outfit", .Ref = "lunar_mariposa_mage", .Sprite = "mage_lunar", .Price = 900, .Owned = true},
         {.Id = 5, .Kind = "outfit", .Ref = "unlisted", .Price = 1, .Limit = 3, .Bought = 2}});
    ASSERT_EQ(CountKey("ui.lumoshop.buy"), 4);
    // The buttons belong to offers 1, 2, 3 and 5. Buying the first does not lower the balance in
    // the view, so the last still goes out.
    for (int i = 0; i < 4; ++i) TapKey("ui.lumoshop.buy", i);
    EXPECT_EQ(TakeSent(), (Frames{LumoMessages::Buy(Npc, 1), LumoMessages::Buy(Npc, 5)}));

    for (const auto* text :
         {"1,501 lumos", "Bought 3 of 3", "Silver Stag", "Mount · needs a premium plan · Bought 0 of 1", "Moon Moth",
          "Owned", "unlisted", "Outfit · Bought 2 of 3"}) {
        EXPECT_TRUE(App.FindText(text)) << text;
    }
    // "EPIC" is understood as a rarity, while the unknown "odd" falls back to common.
    EXPECT_EQ(ColorOf("Bread ×5"), ItemCatalog::RarityColor(Rarity::Epic));
    EXPECT_EQ(ColorOf("Cheese"), ItemCatalog::RarityColor(Rarity::Common));
    ExpectReadableEverywhere("lumos");
    ExpectSurvivesTinyScreens();

    SetLanguage("pt-BR");
    EXPECT_TRUE(App.FindText("1.501 lumos"));
}

TEST_F(TradeTest, APlanGoesByTheBestNameItHas) {
    // The English name wins, then the game's own text for the key, then the Portuguese name, then
    // the key itself. Plan 2 is "Half Moon" and not "Metade" because the game has a text for
    // "meia".
    PremiumPlans::Apply({{.Id = 0, .Key = "none"},
                         {.Id = 1, .Key = "crescente", .NamePt = "Foice", .NameEn = "Sickle"},
                         {.Id = 2, .Key = "meia", .NamePt = "Metade"},
                         {.Id = 7, .Key = "nova", .NamePt = "Lua Nova"},
                         {.Id = 8, .Key = "eclipse"}});
    const std::pair<std::uint8_t, std::string_view> cases[] = {
        {1, "Sickle"}, {2, "Half Moon"}, {7, "Lua Nova"}, {8, "eclipse"}, {99, "No plan"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(PlanText::Name(PremiumPlan{id}), name);
    // The plans are shared by the whole process and would otherwise leak into later tests.
    PremiumPlans::Reset();
}

TEST_F(TradeTest, TravelsByAnAffordableRouteAndCloses) {
    // The west route costs one gold too much. The east route costs 300, all there is, though 375
    // is what it shows here: the first amount decides. Equal amounts are drawn once.
    TravelView view{
        Npc, "npc.carrier.name", {{"travel.fort_west.name", 301, 301}, {"travel.fort_east.name", 300, 375}}};
    TravelPanel panel;
    panel.SetCurrent(view);
    // The lambda refers to locals, so no frame may be drawn once the test body has ended.
    Show([&] { panel.Draw(Width(), Height(), Gold, Button, Send); });
    EXPECT_EQ(ShownOf({"301 gold", "375 gold"}), (Names{"301 gold", "375 gold"}));
    ExpectReadableEverywhere("travel");
    ExpectSurvivesTinyScreens();

    TapKey("ui.travel.go", 0);
    TapKey("ui.travel.go", 1);
    EXPECT_EQ(TakeSent(), Frames{BankMessages::Travel(Npc, 1)});
    EXPECT_FALSE(panel.Open());

    view.Routes.clear();
    panel.SetCurrent(view);
    ExpectReadableEverywhere("travel-empty");
    TapKey("ui.inventory.close");
    EXPECT_FALSE(panel.Open());
    EXPECT_EQ(TakeSent(), Frames{});
}

TEST_F(TradeTest, RoutesThatTheWindowCannotHoldScroll) {
    const std::array names{"travel.fort_west.name", "travel.fort_east.name", "travel.gate_south.name",
                           "travel.gate_west.name"};
    TravelView view{Npc, "npc.carrier.name", {}};
    for (int i = 0; i < 10; ++i) view.Routes.push_back({names[i % names.size()], 10 * (i + 1), 10 * (i + 1)});
    TravelPanel panel;
    panel.SetCurrent(view);
    Show([&] { panel.Draw(Width(), Height(), Gold, Button, Send); });
    ExpectReadableEverywhere("travel-many");
    const auto inSight = [this](std::string_view text) {
        // A text can be drawn and yet be clipped away entirely. It is then found, but its Bounds
        // are empty.
        const std::optional<Gui::DrawnText> shown = App.FindText(text);
        return shown && !shown->Bounds.Empty();
    };
    EXPECT_TRUE(inSight("10 gold"));
    EXPECT_FALSE(inSight("100 gold"));

    // No route runs on under the close button.
    TapKey("ui.inventory.close");
    EXPECT_EQ(TakeSent(), Frames{});
    EXPECT_FALSE(panel.Open());

    panel.SetCurrent(view);
    App.Frame();
    App.Wheel(App.FindText("10 gold").value().Bounds.Center(), -20);
    EXPECT_TRUE(inSight("100 gold"));
    // The last button drawn belongs to the tenth route, index 9, whose 100 gold are affordable.
    // Its position is counted because rows out of sight may not be drawn.
    TapKey("ui.travel.go", CountKey("ui.travel.go") - 1);
    EXPECT_EQ(TakeSent(), Frames{BankMessages::Travel(Npc, 9)});

    panel.SetCurrent(view);
    App.Frame();
    EXPECT_TRUE(inSight("10 gold")) << "A new list starts at the top";
}

}  // namespace
}  // namespace Tessaril::Client
