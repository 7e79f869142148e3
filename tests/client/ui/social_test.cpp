/*
 * Tests the party, friends and guild panels as a player would use them, with the test standing in
 * for the server. Data arrives through calls such as OnUpdate, OnList and OnInfo, a frame redraws
 * the panel, and taps produce frames that TakeSent hands back and clears. Since no answer comes
 * unless a test supplies one, the panels keep their old state after a request. Each fixture draws
 * from its own members, so changing a member takes effect at the next frame.
 */
#include "base/text_fill.h"
#include "client/content/l10n.h"
#include "client/ui/social/friends_panel.h"
#include "client/ui/social/guild_panel.h"
#include "client/ui/social/party_panel.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

using Testing::Frames;

class PartyTest : public Testing::WindowFixture {
protected:
    PartyTest() {
        Show([this] { panel.Draw(8, 192, self, Button, Ui, Send); });
    }

    // Player 1 leads and player 2 is an ordinary member, so setting self decides which side of the
    // party is tested.
    void Join(PartyXpMode mode = PartyXpMode::ByDamage) {
        panel.OnUpdate(
            {1, mode, false, {{1, "Aria", 12, "mage", 80, 40, true}, {2, "Bran Wolf", 9, "warrior", 30, 100, false}}});
        App.Frame();
    }

    PartyPanel panel;
    std::int64_t self = 1;
};

TEST_F(PartyTest, OnlyTheLeaderKicksAndSwitchesTheMode) {
    Join();
    // This point is the mode switch. It asks for Shared because Join set ByDamage.
    Tap(160, 207);
    TapKey("ui.party.kick");
    TapKey("ui.party.leave");
    EXPECT_EQ(TakeSent(),
              (Frames{PartyMessages::SetMode(PartyXpMode::Shared), PartyMessages::Kick(2), PartyMessages::Leave()}));
    EXPECT_EQ(UiRects, std::vector{Rect(8, 192, 214, 144)});

    // The same tap that changed the mode for the leader must now send nothing.
    self = 2;
    Tap(160, 207);
    EXPECT_EQ(CountKey("ui.party.kick"), 0);
    EXPECT_EQ(TakeSent(), Frames{});
}

TEST_F(PartyTest, WhoMayBeInvited) {
    EXPECT_TRUE(panel.CanInvite(1, 9));
    EXPECT_FALSE(panel.CanInvite(1, 1));
    Join();
    EXPECT_TRUE(panel.CanInvite(1, 9));
    EXPECT_FALSE(panel.CanInvite(1, 2)) << "a member";
    EXPECT_FALSE(panel.CanInvite(2, 9)) << "not the leader";
    // Six members fill the party, so even the leader can't invite any more.
    panel.State->Members.resize(6);
    EXPECT_FALSE(panel.CanInvite(1, 9)) << "full";
}

TEST_F(PartyTest, AnInvitationIsAnsweredOnceOrExpiresSilently) {
    panel.OnInvited(7, "Old", 3);
    // The newer invitation takes the place of the older one: the single answer goes to 8, and 7
    // never gets one.
    panel.OnInvited(8, "Cora", 30);
    Join(PartyXpMode::Shared);
    EXPECT_EQ(CountKey("ui.party.shared_off"), 1);
    ExpectReadableEverywhere("party");
    TapKey("ui.party.decline");
    EXPECT_EQ(TakeSent(), Frames{PartyMessages::Respond(8, false)});

    panel.OnInvited(9, "Dara", 30);
    // The invitation is still there after 54.5 seconds and gone by 55.5. Letting it lapse sends no
    // refusal.
    App.Advance(54.5, 0.25);
    EXPECT_TRUE(App.Shows("Dara"));
    App.Advance(1, 0.25);
    EXPECT_FALSE(App.Shows("Dara"));
    EXPECT_EQ(TakeSent(), Frames{});
}

class FriendsTest : public Testing::WindowFixture {
protected:
    FriendsTest() {
        panel.Open = true;
        Show([this] {
            panel.DrawRequest(8, 8, Button, Ui, Send);
            // The first callback accepts only entity 101, which is Aria, and the second records
            // who is whispered to and closes nothing itself.
            panel.Draw(
                Width(), Height(), Button, [](std::int64_t entity) { return entity == 101; },
                [this](std::int64_t id, std::string_view name) { whispered = Text::Concat(id, name); }, Send);
        });
    }

    // An entity of 0 marks João as offline, so two of the three friends count as online.
    void Fill() {
        panel.OnList({{{1, "Aria", 12, "mage", 101},
                       {2, "Wwwwwwwwww Mmmmmmmmm", 200, "archer", 102},
                       {3, "João", 5, "warrior", 0}},
                      {{4, "Troll"}}});
        App.Frame();
    }

    FriendsPanel panel;
    std::string whispered;
};

TEST_F(FriendsTest, EachButtonSendsItsRequest) {
    Fill();
    EXPECT_TRUE(App.Shows("(3/50)"));
    EXPECT_EQ(CountKey("ui.friends.party"), 2);
    TapKey("ui.friends.party", 0);
    // The second button belongs to entity 102, which the callback rejects, so it is shown but
    // sends nothing.
    TapKey("ui.friends.party", 1);
    EXPECT_EQ(TakeSent(), Frames{PartyMessages::Invite(101)});

    // Arming a row changes its caption, so the remaining buttons count from the second row. Arming
    // the third also disarms the first, which is why the confirmation removes 3.
    TapKey("ui.friends.remove", 0);
    TapKey("ui.friends.remove", 1);  // The first row is armed, so this is the third.
    EXPECT_EQ(TakeSent(), Frames{});
    TapKey("ui.friends.confirm_remove");
    EXPECT_EQ(TakeSent(), Frames{FriendMessages::Remove(3)});

    TapKey("ui.friends.message", 0);
    EXPECT_EQ(whispered, "1Aria");
    EXPECT_FALSE(panel.Open);

    panel.Open = true;
    panel.OnRequested(55, "Eve", 4);
    // This point is the tab of blocked players; x 400 at the same height leads back to the
    // friends.
    Tap(800, 140);
    TapKey("ui.friends.unblock");
    TapKey("ui.party.accept");
    EXPECT_EQ(TakeSent(), (Frames{FriendMessages::Unblock(4), FriendMessages::Respond(55, true)}));
}

TEST_F(FriendsTest, AnswersForTheDisplay) {
    Fill();
    // Names match without regard to case, beyond plain ASCII letters too. A blocked player is not
    // a friend.
    EXPECT_TRUE(panel.IsFriend("JOÃO"));
    EXPECT_TRUE(panel.IsBlocked("troll"));
    EXPECT_FALSE(panel.IsFriend("Troll"));
    EXPECT_EQ(panel.OnlineCount(), 2);
}

TEST_F(FriendsTest, IsReadable) {
    ExpectReadableEverywhere("friends-empty");
    Tap(800, 140);
    ExpectReadableEverywhere("blocked-empty");
    Fill();
    panel.List.Friends[1].Name = "Bran Wolf";
    ExpectReadableEverywhere("blocked");
    Tap(400, 140);
    ExpectReadableEverywhere("friends");
    ExpectSurvivesTinyScreens();
}

class GuildTest : public Testing::WindowFixture {
protected:
    GuildTest() {
        panel.Open = true;
        Show([this] {
            panel.DrawInvite(8, 8, Button, Ui, Send);
            panel.Draw(Width(), Height(), Button, level, gold, Send);
        });
    }

    // Only the viewer's own rank varies. The member rows stay the same, so the number of buttons
    // depends on the rank alone.
    void JoinAs(GuildRank rank) {
        panel.OnInfo({"Lobos da Lua",
                      "LUA",
                      "Hunt at dusk",
                      rank,
                      {{1, "Aria", 40, "mage", GuildRank::Leader, 101},
                       {2, "Bran", 30, "archer", GuildRank::Vice, 102},
                       {3, "Cora", 8, "warrior", GuildRank::Member, 0}}});
        App.Frame();
    }

    GuildPanel panel;
    int level = 20;
    std::int64_t gold = 10'000;
};

TEST_F(GuildTest, RankDecidesTheActions) {
    const auto offered = [this](GuildRank rank) {
        JoinAs(rank);
        std::vector<int> counts;
        for (const char* key : {"ui.guild.edit", "ui.guild.kick", "ui.guild.make_leader", "ui.guild.promote",
                                "ui.guild.demote", "ui.guild.disband"}) {
            counts.push_back(CountKey(key));
        }
        return counts;
    };
    EXPECT_EQ(offered(GuildRank::Member), (std::vector{0, 0, 0, 0, 0, 0}));
    // A vice can kick only Cora. The leader can kick or hand over to both Bran and Cora, but
    // promote only Cora and demote only Bran.
    EXPECT_EQ(offered(GuildRank::Vice), (std::vector{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(offered(GuildRank::Leader), (std::vector{1, 2, 2, 1, 1, 1}));
}

TEST_F(GuildTest, WhatCannotBeUndoneTakesTwoPresses) {
    JoinAs(GuildRank::Leader);
    const std::pair<const char*, Frame> cases[] = {
        {"ui.guild.kick", GuildMessages::Kick(2)},
        {"ui.guild.make_leader", GuildMessages::SetRank(2, GuildRank::Leader)},
        {"ui.guild.leave", GuildMessages::Leave()},
        {"ui.guild.disband", GuildMessages::Disband()},
    };
    for (const auto& [key, frame] : cases) {
        // The first press only arms the button, which then carries the caption shared with the
        // friends list. The first matching row is Bran, so the kick names 2.
        TapKey(key);
        EXPECT_EQ(TakeSent(), Frames{}) << key;
        TapKey("ui.friends.confirm_remove");
        EXPECT_EQ(TakeSent(), Frames{frame}) << key;
    }

    // Leave is armed but not confirmed, and the two rank changes still go out at once, since they
    // can be undone.
    TapKey("ui.guild.leave");
    TapKey("ui.guild.promote");
    TapKey("ui.guild.demote");
    EXPECT_EQ(TakeSent(),
              (Frames{GuildMessages::SetRank(3, GuildRank::Vice), GuildMessages::SetRank(2, GuildRank::Member)}));

    // Closing the window disarms the button, so opening it again must not leave a single press
    // away from quitting the guild.
    TapKey("ui.guild.leave");
    TapKey("ui.inventory.close");
    panel.Open = true;
    App.Frame();
    EXPECT_EQ(CountKey("ui.friends.confirm_remove"), 0);
}

TEST_F(GuildTest, TheMessageChangesOnlyWhenTheServerSaysSo) {
    JoinAs(GuildRank::Vice);
    TapKey("ui.guild.edit");
    Tap(800, 142);
    // Typing adds to the current message. The old text stays on display after saving, because no
    // new OnInfo has arrived.
    App.Type("!");
    TapKey("ui.guild.save");
    EXPECT_EQ(TakeSent(), Frames{GuildMessages::SetMotd("Hunt at dusk!")});
    EXPECT_TRUE(App.FindText("Hunt at dusk"));
}

TEST_F(GuildTest, FoundingNeedsLevelGoldAndValidTexts) {
    // Returns whatever one press of the button sent, so an empty result means that the form
    // refused.
    const auto found = [this] {
        App.TapText(L10n::T("ui.guild.create", "10.000"));
        return TakeSent();
    };
    Tap(600, 216);
    // The double space inside the name is sent unchanged, while the tag is turned into capitals.
    App.Type("Lobos  da Lua");
    EXPECT_EQ(found(), Frames{}) << "no tag";
    Tap(500, 272);
    App.Type("lua");
    EXPECT_EQ(found(), Frames{GuildMessages::Create("Lobos  da Lua", "LUA")});
    // Level 20 with 10,000 gold is just enough: one coin or one level less blocks the request.
    gold = 9'999;
    EXPECT_EQ(found(), Frames{});
    gold = 10'000;
    level = 19;
    EXPECT_EQ(found(), Frames{});

    panel.OnInvited(5, "Aria", "Corvos", "CRV");
    App.Frame();
    EXPECT_TRUE(App.Shows("[CRV] Corvos"));
    TapKey("ui.party.accept");
    EXPECT_EQ(TakeSent(), Frames{GuildMessages::Respond(5, true)});
}

TEST_F(GuildTest, IsReadable) {
    ExpectReadableEverywhere("guild-none");
    ExpectSurvivesTinyScreens();
    JoinAs(GuildRank::Leader);
    ExpectReadableEverywhere("guild");
    ExpectSurvivesTinyScreens();
}

}  // namespace
}  // namespace Tessaril::Client
