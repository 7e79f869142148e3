/*
 * Covers the collection window, where mounts and outfits are chosen, and the locks on its cards. A
 * mount choice is stored on the spot, while an outfit waits until the player's sprite shows that
 * the server accepted it. The tests act as the server by changing sprite, mounted and plan, which
 * the draw lambda passes in on each frame. Stored choices are read back through SelectedMount and
 * RestoreOutfit.
 */
#include "base/text.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "client/ui/collection/collection_panel.h"
#include "client/ui/trade/plan_text.h"
#include "shared/protocol/world_messages.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

using Testing::Frames;

class CollectionTest : public Testing::WindowFixture {
protected:
    CollectionTest() {
        panel.Open = true;
        Show([this] { panel.Draw(Width(), Height(), Button, sprite, mounted, plan, Send); });
    }

    CollectionPanel panel;
    std::string sprite = "mage";
    bool mounted = false;
    PremiumPlan plan = PremiumPlan::Cheia;
};

TEST_F(CollectionTest, AMountIsStoredAtOnceAndSentOnlyWhileRiding) {
    TapKey("ui.collection.choose");
    EXPECT_EQ(CollectionPanel::SelectedMount(), "mount_cervo_prata");
    EXPECT_EQ(TakeSent(), Frames{});

    mounted = true;
    // The stag is already chosen, so this button belongs to another mount. While riding, the
    // change must also reach the server at once.
    TapKey("ui.collection.choose");
    EXPECT_EQ(TakeSent(), Frames{WorldMessages::SetMount(true, "mount_lobo_lunar")});
}

TEST_F(CollectionTest, AnOutfitIsStoredOnlyOnceTheServerShowsIt) {
    const Frames wear{WorldMessages::SetOutfit("lunar_mariposa_mage")};
    TapKey("ui.collection.outfits");
    TapKey("ui.collection.choose");
    EXPECT_EQ(TakeSent(), wear);
    // The server has not answered yet, so there is nothing stored to restore.
    CollectionPanel::RestoreOutfit("mage", Send);
    EXPECT_EQ(TakeSent(), Frames{});

    TapKey("ui.inventory.close");
    // The new sprite is the server's answer. The window is closed by now, so the panel has to
    // notice the change in Draw regardless.
    sprite = "mage_lunar";
    App.Frame();
    Restart();
    // The character already wears the outfit here, so only the second call sends a request.
    CollectionPanel::RestoreOutfit("mage_lunar", Send);
    CollectionPanel::RestoreOutfit("mage", Send);
    EXPECT_EQ(TakeSent(), wear);
}

TEST_F(CollectionTest, ALockSaysWhatOpensIt) {
    // Gives an empty tag for an entry that is open, so open and locked entries can be compared
    // alike.
    const auto tag = [this](const CatalogEntry& entry, PremiumPlan held) {
        const auto lock = panel.LockOf(entry, held);
        return lock ? lock->Tag : "";
    };
    const CatalogEntry stag = *Catalog::Mount("mount_cervo_prata");
    const CatalogEntry boar = *Catalog::Mount("mount_javali_brumas");
    // The same mount gives different reasons: without a plan it asks for premium, and with the
    // lower plan it names the plan that is needed.
    EXPECT_EQ(tag(stag, PremiumPlan::None), L10n::T("ui.collection.tag_premium"));
    EXPECT_EQ(tag(stag, PremiumPlan::Meia), PlanText::Name(PremiumPlan::Cheia));
    EXPECT_EQ(tag(boar, PremiumPlan::Cheia), L10n::T("ui.collection.tag_quest"));
    EXPECT_EQ(tag(Catalog::Mount("odd", 9, "rare", {}, "plan"), PremiumPlan::Meia), L10n::T("ui.collection.tag_event"));

    // Owning the quest mount removes its quest lock, but without any plan the premium lock still
    // applies.
    panel.Owned = {boar.Key()};
    EXPECT_EQ(tag(boar, PremiumPlan::Meia), "");
    EXPECT_EQ(tag(boar, PremiumPlan::None), L10n::T("ui.collection.tag_premium"));

    CatalogEntry archived = stag;
    archived.Archived = true;
    // An archived entry is hidden from a player who cannot use it and stays visible to one whose
    // plan opens it.
    EXPECT_FALSE(panel.Visible(archived, PremiumPlan::Meia));
    EXPECT_TRUE(panel.Visible(archived, PremiumPlan::Cheia));
}

TEST_F(CollectionTest, TheExplanationCoversTheWindowAndOnlyADebugBuildMayTry) {
    TapKey("ui.collection.how_to_unlock");
    EXPECT_EQ(CountKey("ui.collection.dev_try"), 0);
    ExpectReadableEverywhere("collection-locked");
    // The explanation lies over the close button, so this tap must not close the window behind it.
    TapKey("ui.inventory.close");
    EXPECT_TRUE(panel.Open);
    TapKey("ui.collection.ok");

    App.Options.Debug = true;
    Restart();
    // Selects the card whose mount the try button below requests. The request goes out although
    // the player is not riding.
    Tap(1000, 280);
    TapKey("ui.collection.dev_try");
    EXPECT_EQ(TakeSent(), Frames{WorldMessages::SetMount(true, "mount_pantera_poente")});
    EXPECT_EQ(CountKey("ui.collection.ok"), 0);
}

TEST_F(CollectionTest, PagesWrapAround) {
    Catalog::Apply({Catalog::Mount("mount_new", 9, "rare", {"cheia"}, "plan")});
    App.Frame();
    // The added mount makes a second page. Going on from page 2 leads to page 1, and going back
    // from page 1 leads to page 2.
    for (const auto& [arrow, page] : {std::pair{">", "2/2"}, {">", "1/2"}, {"<", "2/2"}}) {
        App.TapText(arrow);
        EXPECT_TRUE(App.Shows(page));
    }
    EXPECT_TRUE(App.Shows("mount_new"));
}

TEST_F(CollectionTest, NewContentReachesTheCardsOfAnOpenWindow) {
    TapKey("ui.collection.outfits");
    ContentStore::Store(Text::Concat("Locales/", L10n::Locale(), "/zz_later.json"),
                        AsBytes(R"({"ui.collection.class_outfit": "Renamed look"})"), "downloaded");
    // The reload step must be set before the change is announced, since it is what reads the
    // stored file into L10n.
    ContentStore::SetReloadSteps({[] { L10n::Load(L10n::Locale()); }});
    ContentStore::NotifyChanged();
    App.Frame();
    EXPECT_TRUE(App.Shows("Renamed look"));
}

TEST_F(CollectionTest, IsReadable) {
    ExpectReadableEverywhere("collection-mounts");
    TapKey("ui.collection.outfits");
    // Without a plan the cards are also checked with their locks on.
    plan = PremiumPlan::None;
    ExpectReadableEverywhere("collection-outfits");
    ExpectSurvivesTinyScreens();
}

}  // namespace
}  // namespace Tessaril::Client
