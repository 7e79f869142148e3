/*
 * Checks the quest tracker, the quest journal and the dialog panel by drawing them in a test
 * window and reading back texts, heights and sent frames. The tracker and the journal share one
 * quest log, Tracker.Quests, so a test changes that list and runs a frame to see both follow.
 * Dialog tests load a dialog through Say, then tap or press keys and compare the choices sent.
 */
#include <limits>

#include "base/text.h"
#include "client/kit/skin_palette.h"
#include "client/ui/quests/dialog_panel.h"
#include "client/ui/quests/quest_journal.h"
#include "client/ui/quests/quest_tracker.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

using Testing::Frames;
using enum QuestStepType;

// One quest is completed, one is in progress and one is ready to hand in. The order matters: tests
// reach the middle quest as Quests[1] and cut the list down to the first.
std::vector<QuestView> SampleLog() {
    return {
        {.Id = "q_old", .NameKey = "Old Debts", .Completed = true, .RewardItems = {{"cheese", 1, true}}},
        {.Id = "q_first_steps",
         .NameKey = "quest.q_first_steps.name",
         .Steps = {{Kill, "rat", 10, 3}, {Collect, "rat_tail", 2, 2}, {Talk, "npc_priest", 1, 0}},
         .Giver = "npc_priest",
         .RewardXp = 12500,
         .RewardGold = 40,
         .RewardItems = {{"bread", 5, true}, {"wolf_pelt", 2, false}}},
        {.Id = "q_wolves", .NameKey = "Wolves", .Ready = true, .Steps = {{Kill, "forest_wolf", 1, 1}}},
    };
}

// Show keeps the draw callback, so later frames pick up changes to the members without another
// call.
class QuestsTest : public Testing::WindowFixture {
protected:
    QuestTracker Tracker;
    QuestJournal Journal;
    // Starts at -1, which no expectation accepts, so a tracker that was never drawn can't pass for
    // an empty one of height 0.
    float TrackerHeight = -1;

    void ShowTracker() {
        Show([this] { TrackerHeight = Tracker.Draw(Width() - 220, 72, 250); });
    }

    void ShowJournal() {
        Journal.Open = true;
        Show([this] { Journal.Draw(Tracker.Quests, Width(), Height(), Button); });
    }
};

TEST_F(QuestsTest, WordsEachKindOfStep) {
    // The tick depends on the count having reached the target, so 2/1 is done as well. Talk steps
    // leave out the count, an item without a known name shows its id, and a step type of 9 gets
    // the talk wording with a count.
    const std::pair<QuestStepView, std::string_view> cases[] = {
        {{Kill, "rat", 10, 3}, "· Defeat: Rat  3/10"},
        {{KillBoss, "rat", 10, 10}, "✓ Defeat: Rat  10/10"},
        {{Collect, "bread", 2, 0}, "· Collect: Bread  0/2"},
        {{Deliver, "no_such_item", 1, 2}, "✓ Collect: no_such_item  2/1"},
        {{Talk, "npc_priest", 1, 0}, "· Talk to Brother Anselm"},
        {{Talk, "npc_priest_north", 1, 1}, "✓ Talk to Brother Anselm"},
        {{Reach, "travel.fort_west.name", 1, 0}, "· Talk to West Fort  0/1"},
        {{QuestStepType{9}, "npc_priest", 1, 0}, "· Talk to Brother Anselm  0/1"},
    };
    // StepText gets the same buffer for each case, so text left by a longer step must not leak
    // into the next.
    std::string buffer;
    for (const auto& [step, text] : cases) EXPECT_EQ(QuestTracker::StepText(buffer, step), text);
}

TEST_F(QuestsTest, TrackerListsOnlyWhatIsLeftToDo) {
    Tracker.Quests = SampleLog();
    ShowTracker();
    EXPECT_FALSE(App.Shows("Old Debts"));
    EXPECT_FALSE(App.Shows("Forest Wolf"));
    EXPECT_EQ(CountKey("ui.quest.ready"), 1);
    EXPECT_EQ(App.FindText("· Defeat: Rat  3/10").value().Tint, UiSkin::TextLight);
    EXPECT_EQ(App.FindText("✓ Collect: Rat Tail  2/2").value().Tint, Color(0.6f, 0.6f, 0.6f));
    // The tracker is drawn from y 72, and its returned height reaches 5 below the last line of
    // text.
    EXPECT_FLOAT_EQ(App.Texts().back().Area.Bottom() + 5, 72 + TrackerHeight);
    ExpectReadableEverywhere("tracker");

    // Only the completed quest remains, and it must take no room at all.
    Tracker.Quests.resize(1);
    App.Frame();
    EXPECT_EQ(TrackerHeight, 0);
    EXPECT_TRUE(App.Texts().empty());
}

TEST_F(QuestsTest, JournalDescribesTheSelectedQuest) {
    Tracker.Quests = SampleLog();
    ShowJournal();
    for (const auto* text : {"Active (2)", "Completed (1)", "Given by Brother Anselm", "· 12,500 experience",
                             "· 40 gold", "· 5× Bread", "· 2× Wolf Pelt (chance)"}) {
        EXPECT_TRUE(App.FindText(text)) << text;
    }
    EXPECT_EQ(CountKey("quest.q_first_steps.desc"), 1);
    ExpectReadableEverywhere("journal");
    ExpectSurvivesTinyScreens();

    // Wolves has no giver, no rewards and no text id for its name, so none of those lines may
    // appear, nor a raw key ending in ".desc".
    App.TapText("Wolves");
    EXPECT_EQ(CountKey("ui.journal.status_ready"), 2);
    for (const auto* text : {"Given by", "experience", "gold", ".desc"}) EXPECT_FALSE(App.Shows(text)) << text;

    // Switching tabs selects a quest on that tab by itself: the cheese belongs to Old Debts, which
    // is never tapped.
    App.TapText("Completed (1)");
    EXPECT_TRUE(App.Shows("· 1× Cheese"));
    App.TapText("Active (2)");
    EXPECT_TRUE(App.Shows("· 5× Bread"));

    TapKey("ui.inventory.close");
    EXPECT_FALSE(Journal.Open);
}

TEST_F(QuestsTest, JournalFollowsAChangingLog) {
    Tracker.Quests = SampleLog();
    ShowJournal();
    // The quest being shown leaves the active tab, so the journal has to move on to Wolves, whose
    // step is the forest wolf.
    Tracker.Quests[1].Completed = true;
    App.Frame();
    EXPECT_TRUE(App.Shows("Defeat: Forest Wolf"));

    Tracker.Quests = {};
    App.Frame();
    EXPECT_EQ(CountKey("ui.journal.none_active"), 1);
    ExpectReadableEverywhere("journal-empty");
    App.TapText("Completed (0)");
    EXPECT_EQ(CountKey("ui.journal.none_completed"), 1);
}

TEST_F(QuestsTest, TheEndOfALongQuestCanBeScrolledTo) {
    Tracker.Quests = SampleLog();
    // Resizing from three steps to ten adds seven copies, which push the rewards below the visible
    // part until the drag moves the content up by 380.
    Tracker.Quests[1].Steps.resize(10, {Kill, "rat", 1, 0});
    ShowJournal();
    EXPECT_FALSE(App.Shows("Wolf Pelt"));
    App.Drag({800, 580}, {800, 200});
    EXPECT_TRUE(App.Shows("Wolf Pelt"));
}

class DialogTest : public Testing::WindowFixture {
protected:
    static constexpr std::int64_t Npc = 77;
    DialogPanel Panel;

    // The position of an option in the list is the number sent when it is chosen, counted from 0.
    void Say(std::string textKey, std::vector<std::string> options) {
        Panel.SetCurrent(NpcDialog{Npc, "npc.priest.name", "npc_priest", std::move(textKey), std::move(options)});
        Show([this] { Panel.Draw(Width(), Height(), Send); });
    }
};

TEST_F(DialogTest, TypesWholeCharactersAtASteadyPace) {
    std::string text;
    // This makes 110 characters, but 154 bytes in UTF-8, because two letters of each word take two
    // bytes. Half of them, 55, are due after 0.99 seconds, so counting bytes or cutting a letter
    // in two would fail.
    for (int i = 0; i < 22; ++i) text += "ação ";
    Say(text, {});
    App.Advance(0.99);
    EXPECT_TRUE(App.FindText(Text::Left(text, 55)));
    App.Advance(1);
    EXPECT_TRUE(App.FindText(text));
    // The sum comes to 472, measured up from the bottom of a screen 720 high.
    EXPECT_FLOAT_EQ(Panel.Top(), 720 - 24 - (70 + 102) - 38 - 14);
}

TEST_F(DialogTest, TheFirstPressSkipsTheTypingAndTheNextAnswers) {
    Say("npc.priest.welcome", {"npc.priest.opt_teach", "npc.priest.opt_know"});
    // The tap lands on an option, yet while the text is still being typed it only completes the
    // text and sends nothing.
    TapKey("npc.priest.opt_know");
    EXPECT_EQ(CountKey("npc.priest.welcome"), 1);
    EXPECT_EQ(TakeSent(), Frames{});
    ExpectReadableEverywhere("dialog");
    ExpectSurvivesTinyScreens();

    TapKey("npc.priest.opt_know");
    EXPECT_EQ(TakeSent(), Frames{NpcMessages::Choose(Npc, 1)});
    EXPECT_TRUE(Panel.Open());

    // A new dialog starts typing from the beginning, so its full text can't be found yet.
    Say("npc.priest.teach", {});
    EXPECT_EQ(CountKey("npc.priest.teach"), 0);
}

TEST_F(DialogTest, DigitsAnswerEvenWhileTyping) {
    Say("npc.priest.welcome", std::vector<std::string>(10, "npc.common.opt_bye"));
    // Digit1 picks option 0 and Keypad9 option 8. Both zero keys and Return send nothing, although
    // there are ten options.
    for (const Key key : {Key::Digit1, Key::Keypad9, Key::Digit0, Key::Keypad0, Key::Return}) App.PressKey(key);
    EXPECT_EQ(TakeSent(), (Frames{NpcMessages::Choose(Npc, 0), NpcMessages::Choose(Npc, 8)}));

    App.KeyDown(Key::Digit2);
    // A repeated key-down stands for a key held on, and must not answer a second time.
    App.Send({.Type = InputEvent::Kind::KeyDown, .KeyCode = Key::Digit2, .Repeat = true});
    App.Frame();
    EXPECT_EQ(TakeSent(), Frames{NpcMessages::Choose(Npc, 1)}) << "A held key answers once";
}

TEST_F(DialogTest, ClosingTellsTheServerOnce) {
    Say("Hm.", {});
    App.Advance(1);
    App.TapText("✕");
    // The panel is already closed by the tap, so this second call must not send another 255.
    Panel.Close(Send);
    EXPECT_EQ(TakeSent(), Frames{NpcMessages::Choose(Npc, 255)});
    EXPECT_FALSE(Panel.Open());
    EXPECT_EQ(Panel.Top(), std::numeric_limits<float>::max());
}

// The texts are used as ids, names and options alike, so lookups that find nothing have to cope
// with 60,000 characters as well.
TEST_F(QuestsTest, SurvivesEnormousTexts) {
    const std::string huge(60000, 'W');
    Tracker.Quests = {{.Id = huge, .NameKey = huge, .Steps = {{Talk, huge, 1, 0}}, .Giver = huge}};
    DialogPanel dialog;
    dialog.SetCurrent(NpcDialog{1, huge, huge, huge, {huge}});
    Journal.Open = true;
    Show([&] {
        Tracker.Draw(1000, 72, 250);
        Journal.Draw(Tracker.Quests, Width(), Height(), Button);
        dialog.Draw(Width(), Height(), Send);
    });
    ExpectSurvivesTinyScreens();
}

}  // namespace
}  // namespace Tessaril::Client
