/*
 * Drives a text field, a password field and a text area through a simulated app and checks the
 * strings they edit. While Shown is set, the fixture's interface callback draws the fields from
 * its members, so a test changes Name, MaxLength or Enabled directly and the next pass works with
 * the new value. Edit gives a field focus and runs a frame before keys are sent. Results are read
 * back from the bound strings, the text on screen, and the clipboard and caret of App.Machine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

constexpr KeyModifiers Shift{.Shift = true};
constexpr KeyModifiers Control{.Control = true};

class GuiFields : public testing::Test {
protected:
    static constexpr Rect NameRect{100, 100, 200, 40};
    static constexpr Rect PasswordRect{100, 200, 200, 40};
    static constexpr Rect NotesRect{100, 300, 200, 60};

    GuiFields() {
        App.OnInterface([this] {
            if (!Shown) return;
            const Gui::EnabledScope enabled(Enabled);
            Gui::TextField(NameRect, "name", Name, MaxLength, Look);
            Gui::PasswordField(PasswordRect, "password", Password, 20, Look);
            Gui::TextArea(NotesRect, "notes", Notes, 200, Look.WithWrap());
            // Comes after the fields, because a key they have used up no longer reads as KeyDown
            // here.
            if (Gui::CurrentEvent() == Gui::EventType::KeyDown) ++KeysLeftOver;
        });
    }

    void Edit(const char* field) {
        Gui::Focus(field);
        App.Frame();
    }

    /// Just right of `prefix` in the name field.
    Vec2 After(const char* prefix) const { return {NameRect.X + Gui::MeasureWidth(prefix, Look) - 2, 110}; }

    TestApp App;
    Gui::Style Look = Gui::FieldStyle().WithSize(20);
    std::string Name;
    std::string Password;
    std::string Notes;
    int MaxLength = 100;
    int KeysLeftOver = 0;
    bool Shown = true;
    bool Enabled = true;
};

TEST_F(GuiFields, KeysMoveSelectAndDeleteWholeCharacters) {
    struct Stroke {
        Key Code;
        KeyModifiers Modifiers = {};
    };
    struct Case {
        std::vector<Stroke> Strokes;
        // The bar goes in where the caret is and replaces any selection, so its place shows both.
        const char* AfterTypingBar;
    };
    // In the third case Backspace finds nothing to delete at the start, two steps right pass "po",
    // and Delete takes the two-byte ç whole. In the fifth, Ctrl+Left stops before "já", Left
    // crosses the space, and Backspace removes the four-byte emoji.
    const std::vector<Case> cases = {
        {{}, "poção 😀 já|"},
        {{{Key::Backspace}}, "poção 😀 j|"},
        {{{Key::Home}, {Key::Backspace}, {Key::RightArrow}, {Key::RightArrow}, {Key::Delete}}, "po|ão 😀 já"},
        {{{Key::Delete}, {Key::RightArrow}}, "poção 😀 já|"},
        {{{Key::LeftArrow, Control}, {Key::LeftArrow}, {Key::Backspace}}, "poção | já"},
        {{{Key::Backspace, Control}}, "poção 😀 |"},
        {{{Key::Home}, {Key::RightArrow, {.Shift = true, .Control = true}}}, "| 😀 já"},
        {{{Key::LeftArrow, Shift}, {Key::LeftArrow, Shift}, {Key::RightArrow}}, "poção 😀 já|"},
        {{{Key::A, Control}}, "|"},
    };
    for (const Case& c : cases) {
        Name = "poção 😀 já";
        Edit("name");
        for (const Stroke& stroke : c.Strokes) App.PressKey(stroke.Code, stroke.Modifiers);
        App.Type("|");
        EXPECT_EQ(Name, c.AfterTypingBar);
    }
}

TEST_F(GuiFields, ThePointerPlacesTheCaretAndSelects) {
    Name = "one two three";
    App.Tap(After("one"));
    App.Type(",");
    EXPECT_EQ(Name, "one, two three");

    App.Drag(After("one,"), After("one, two"));
    App.PressKey(Key::Delete);
    EXPECT_EQ(Name, "one, three");

    App.Send({.Type = InputEvent::Kind::MouseDown, .Position = After("one, th"), .Clicks = 2});
    App.Type("2");
    EXPECT_EQ(Name, "one, 2");
}

TEST_F(GuiFields, TheLimitCountsUtf16UnitsAndSplitsNoCharacter) {
    MaxLength = 4;
    Edit("name");
    App.Type("açã😀");
    // The three letters take one unit each and the emoji two, which would make five, so the emoji
    // is dropped whole.
    EXPECT_EQ(Name, "açã");

    App.PressKey(Key::LeftArrow, Shift);
    App.Type("😀!");
    EXPECT_EQ(Name, "aç😀");

    // The owner may change the text under the caret.
    Name = "a";
    // The caret stood past the end of the new text and has to fall back to it.
    App.Type("b");
    EXPECT_EQ(Name, "ab");
}

TEST_F(GuiFields, TheClipboardIsCleanedOnTheWayInAndNeverGetsAPassword) {
    App.Machine.Clipboard = "a\r\nb\x01\xff\n";
    for (const char* field : {"name", "notes"}) {
        Edit(field);
        App.PressKey(Key::V, Control);
    }
    // The line break becomes one space, the control character goes, the invalid byte becomes
    // U+FFFD and the final break is dropped. The text area keeps both breaks.
    EXPECT_EQ(Name, "a b\uFFFD");
    EXPECT_EQ(Notes, "a\nb\uFFFD\n");

    Name = Password = "sécret";
    // The password goes first, so the check at the top of the second pass sees what copy and cut
    // did there. The name field then does fill the clipboard.
    for (const char* field : {"password", "name"}) {
        EXPECT_NE(App.Machine.Clipboard, "sécret");
        Edit(field);
        for (const Key key : {Key::A, Key::C, Key::X}) App.PressKey(key, Control);
    }
    EXPECT_EQ(App.Machine.Clipboard, "sécret");
    EXPECT_EQ(Name, "");
    EXPECT_EQ(Password, "sécret");
    EXPECT_TRUE(App.Shows("••••••"));
    EXPECT_FALSE(App.Shows("sécret"));
}

TEST_F(GuiFields, TabCyclesAndAFieldThatIsDisabledOrGoneTakesNoText) {
    Password = "old";
    App.Tap(NameRect.Center());
    App.PressKey(Key::Tab);
    // Arriving by Tab selects the old text, so typing replaces it.
    App.Type("new");
    EXPECT_EQ(Password, "new");
    App.PressKey(Key::Tab, Shift);
    App.PressKey(Key::Tab, Shift);
    EXPECT_TRUE(Gui::HasFocus("notes"));

    Enabled = false;
    App.Type("x");
    EXPECT_EQ(Notes, "");

    Shown = false;
    App.Frame();
    EXPECT_FALSE(Gui::HasFocus("notes"));
    EXPECT_FALSE(App.Machine.TextCaret);
}

TEST_F(GuiFields, OnlyEscapeAndASingleLinesEnterAreLeftToTheCaller) {
    Edit("name");
    for (const Key key : {Key::Digit1, Key::Backspace, Key::Return, Key::Escape}) App.PressKey(key);
    EXPECT_EQ(KeysLeftOver, 2);

    Edit("notes");
    App.Type("ab");
    App.PressKey(Key::Return);
    App.Type("a");
    // Moves from after the "a" of the second line to after the "a" of the first, keeping the
    // column.
    App.PressKey(Key::UpArrow);
    App.Type("|");
    EXPECT_EQ(Notes, "a|b\na");
    EXPECT_EQ(KeysLeftOver, 2);
}

TEST_F(GuiFields, ACompositionShowsWithoutJoiningTheText) {
    Name = "p";
    Edit("name");
    App.Send({.Type = InputEvent::Kind::Composition, .Text = "~"});
    // While a composition is open, Backspace leaves the committed "p" alone.
    App.PressKey(Key::Backspace);
    EXPECT_TRUE(App.Shows("p~"));
    EXPECT_EQ(Name, "p");

    App.Type("ã");
    EXPECT_EQ(Name, "pã");
    EXPECT_FALSE(App.Shows("pã~"));
}

TEST_F(GuiFields, ALongTextScrollsToKeepTheCaretInTheField) {
    Name = Notes = "a text that is a good deal longer than either of the two fields can show at once";
    for (const auto& [field, rect] : {std::pair{"name", NameRect}, {"notes", NotesRect}}) {
        Edit(field);
        // Ctrl+Home comes first, so that Ctrl+End has to bring the far end of the text into view.
        for (const Key key : {Key::Home, Key::End}) {
            App.PressKey(key, Control);
            EXPECT_TRUE(rect.Contains(App.Machine.TextCaret.value_or(Rect()).Center())) << field;
        }
    }
}

}  // namespace
}  // namespace Tessaril::Testing
