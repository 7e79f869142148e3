/*
 * Exercises the chat panel in its two states, the fading overlay and the open log with its input
 * field. Lines arrive through Hear, AddWhisper and AddGuild, as they would from the server, and
 * typed text goes out through Say, which returns what was sent. The channel, the whisper target
 * and the draft live in the panel and outlast a closed input, so the steps of a test build on one
 * another.
 */
#include "client/ui/chat/chat_panel.h"

#include "client/kit/text_input.h"
#include "platform/gui/text_fields.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

using Testing::Frames;

// The id of the input box, needed to ask the GUI and the on-screen keyboard whether it is being
// edited.
constexpr std::string_view Field = "tessaril.chat";

class ChatWindow : public Testing::WindowFixture {
protected:
    void Hear(std::string text, bool self = false) { Chat.Add({ChatChannel::Local, 4, "Ana", std::move(text)}, self); }

    void Open() {
        Chat.OpenInput();
        App.Frame(2);
    }

    // Opens the input if needed, so it also works when a test has already opened it. Return must
    // close the input even if there was nothing to send.
    Frames Say(std::string_view text) {
        Open();
        App.Type(text);
        App.PressKey(Key::Return);
        EXPECT_FALSE(Chat.Typing());
        return TakeSent();
    }

    void SetUp() override {
        Show([this] { Chat.Draw(Margin, Width() - Margin, 600, Button, Ui, Send); });
    }

    ChatPanel Chat;
    // The panel runs from Margin to Width() - Margin. Draw reads this on each frame, so a test can
    // change it while the window is shown.
    float Margin = 260;
};

TEST_F(ChatWindow, TheOverlayShowsTheTwoNewestLinesUntilTheyFade) {
    for (const char* text : {"one", "two", "three"}) Hear(text);
    App.Advance(10, 0.25);
    ASSERT_EQ(App.Texts().size(), 2u);
    EXPECT_LT(App.FindText("Ana: two").value().Area.Y, App.FindText("Ana: three").value().Area.Y);
    // The area reported as covered by the interface reaches from the panel's top edge down to 600,
    // the bottom passed to Draw.
    EXPECT_EQ(UiRects, std::vector{Rect(390, Chat.Top(), 500, 600 - Chat.Top())});

    App.Advance(1, 0.25);
    // About eleven seconds after the line was heard, it is half faded.
    EXPECT_NEAR(App.FindText("Ana: three").value().Tint.A, 0.5f, 0.01f);
    App.Advance(1.25, 0.25);
    EXPECT_TRUE(App.Texts().empty() && UiRects.empty());
    // With nothing shown, Top returns the largest float instead of a real edge.
    EXPECT_EQ(Chat.Top(), std::numeric_limits<float>::max());

    Hear("four");
    App.Frame();
    // A tap on the overlay opens the log, which still holds the lines that faded.
    App.TapText("Ana: four");
    EXPECT_TRUE(App.FindText("Ana: one"));
    EXPECT_EQ(UiRects, std::vector{Rect(360, 383, 560, 217)});
}

TEST_F(ChatWindow, CountsOnlyWhatOthersSayWhileItIsClosed) {
    Hear("mine", true);
    Chat.AddWhisper(true, 9, "Bia", "mine too");
    EXPECT_EQ(Chat.Unread(), 0);
    for (int i = 0; i < 120; ++i) Hear("hello");
    // A player's own lines and whispers do not count, and the counter stops at 99 although 120
    // lines came in.
    EXPECT_EQ(Chat.Unread(), 99);

    // Opening the log clears the counter, and a line heard while it is open is not counted.
    Chat.Toggle();
    Hear("seen");
    Chat.Toggle();
    EXPECT_EQ(Chat.Unread(), 0);
}

TEST_F(ChatWindow, SendsToTheChosenChannel) {
    // Spaces at both ends are removed and runs inside become one. Text of nothing but spaces sends
    // no message.
    EXPECT_EQ(Say("  hello   there "), Frames{ChatMessages::Say(ChatChannel::Local, "hello there")});
    EXPECT_EQ(Say("   "), Frames{});

    Chat.GuildAvailable = true;
    Open();
    App.TapText("⇄ Local");
    EXPECT_EQ(Say("guild"), Frames{GuildMessages::Say("guild")});

    Chat.StartWhisper(9, "Bia");
    EXPECT_EQ(Say("psst"), Frames{FriendMessages::Whisper(9, "psst")});
    // The whisper target stays after a message is sent, so a second line goes to the same person.
    EXPECT_EQ(Say("again"), Frames{FriendMessages::Whisper(9, "again")});

    Chat.AddWhisper(false, 12, "Caio", "hi");
    Open();
    // Tapping a received whisper answers its sender, so the target changes from 9 to 12.
    App.TapText("Caio: hi");
    App.Type("yes");
    TapKey("ui.chat.send");
    EXPECT_EQ(TakeSent(), Frames{FriendMessages::Whisper(12, "yes")});

    Open();
    App.TapText("To Caio  ×");
    // Dropping the whisper target goes back to the channel chosen before it, here the guild.
    EXPECT_TRUE(App.FindText("⇄ Guild"));
    // One frame without a guild is enough to fall back to Local, and the guild's return does not
    // choose it again.
    Chat.GuildAvailable = false;
    App.Frame();
    Chat.GuildAvailable = true;
    EXPECT_EQ(Say("back"), Frames{ChatMessages::Say(ChatChannel::Local, "back")});
}

TEST_F(ChatWindow, TheOpeningEnterDoesNotSendAndClosingKeepsTheDraft) {
    // Opens the chat in the very step that sees Return pressed, as a shortcut in the game would.
    // The flag makes it happen once.
    App.OnStep([this, opened = false]() mutable {
        if (!std::exchange(opened, true)) Chat.OpenInput();
    });
    App.PressKey(Key::Return);
    ASSERT_TRUE(Chat.Typing());

    App.Type("unfinished");
    App.PressKey(Key::Escape);
    EXPECT_FALSE(Chat.Typing() || Gui::HasFocus(Field));
    Open();
    App.TapText("x");
    EXPECT_FALSE(Chat.Typing());
    // The draft survived both Escape and the close button, so the new character is added to it.
    EXPECT_EQ(Say("!"), Frames{ChatMessages::Say(ChatChannel::Local, "unfinished!")});
}

TEST_F(ChatWindow, OnAPhoneItRaisesAndLowersTheKeyboard) {
    App.Options.Mobile = true;
    Restart();
    EXPECT_EQ(Say("hello"), Frames{ChatMessages::Say(ChatChannel::Local, "hello")});

    Hear("old");
    Chat.StartWhisper(9, "Bia");
    App.Frame();
    App.Type("secret");
    EXPECT_TRUE(TextInput::IsEditing(Field));
    // Clearing also takes down the keyboard, the whisper target and the draft. The next message
    // therefore goes to Local without "secret" in front.
    Chat.Clear();
    EXPECT_FALSE(TextInput::IsEditing(Field));

    Open();
    EXPECT_EQ(CountKey("ui.chat.empty"), 1);
    EXPECT_EQ(Say("new"), Frames{ChatMessages::Say(ChatChannel::Local, "new")});
}

TEST_F(ChatWindow, IsReadableAndCopesWithHugeLinesAndNoRoom) {
    Hear("Is anyone going down to the caves? I need two more for the wolves, and I will share what they drop.");
    Hear("Count me in.", true);
    Chat.AddGuild("Bia", "Meeting at the temple.", false);
    Chat.AddWhisper(true, 12, "Caio", "Selling a bow?");
    Chat.Add({ChatChannel::Local, -1, "Support", "You have a reply."}, false);
    ExpectReadableEverywhere("chat-closed");
    Chat.GuildAvailable = true;
    Open();
    ExpectReadableEverywhere("chat-open");

    Chat.Clear();
    Chat.StartWhisper(12, "Caio");
    ExpectReadableEverywhere("chat-empty");

    const std::string huge(60000, 'x');
    Chat.AddWhisper(true, 1, huge, huge);
    Chat.StartWhisper(1, huge);
    // At a margin of 700 the right edge lies left of the left edge on the usual 1280 wide screen,
    // so there is no room at all.
    for (const float margin : {260.0f, 700.0f}) {
        Margin = margin;
        for (int state = 0; state < 2; ++state) {
            ExpectSurvivesTinyScreens();
            // Two toggles per margin cover the open and closed states and leave the panel as it
            // was.
            Chat.Toggle();
        }
    }
}

}  // namespace
}  // namespace Tessaril::Client
