/*
 * Exercises asset lookup and saved preferences against real temporary folders, checking both what
 * callers read back and what lies on disk. Preferences are reached through static calls that a
 * running app, or a bare PreferenceStore, has to back, so the tests restart the app to cross from
 * one run to the next. Time moves only when a test steps the app by a frame or by seconds. The
 * last test leaves the app out: it forks a process that keeps saving, kills it and opens what
 * remains.
 */
#include <array>
#include <cmath>
#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "platform/storage/assets.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/preferences.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

using Names = std::vector<std::string>;

TEST(Assets, AreFoundOnlyInsideTheirFolder) {
    const TempFolder folder;
    for (const char* path : {"secret.txt", "assets/Items/b.json", "assets/Items/Z.json", "assets/Items/more/c.json"}) {
        // The three leading bytes are the UTF-8 byte order mark. With the four bytes of "olá" they
        // make the 7 that ReadBytes returns, while ReadText drops the mark.
        Files::WriteAtomic(folder / path, "\xEF\xBB\xBFolá");
    }
    const TestApp app({.AssetFolder = folder / "assets"});

    EXPECT_EQ(Assets::ReadText("Items/b.json"), "olá");
    EXPECT_EQ(Assets::ReadBytes("Items/b.json").value().size(), 7U);
    // Capitals sort before small letters, and the file inside "more" is absent because listing
    // does not descend.
    EXPECT_EQ(Assets::List("Items/"), (Names{"Z.json", "b.json"}));
    // secret.txt really exists, so a refusal here cannot be mistaken for a missing file.
    for (const std::string& path :
         Names{"../secret.txt", "Items/../../secret.txt", folder / "secret.txt", "Items", ""}) {
        EXPECT_FALSE(Assets::Exists(path) || Assets::ReadText(path) || Assets::ReadBytes(path)) << path;
    }
    for (const std::string& path : Names{"..", "Items/../..", folder.Path()}) EXPECT_EQ(Assets::List(path), Names{});
}

class StoredPreferences : public testing::Test {
protected:
    bool OnDisk(std::string_view fragment) const {
        return Files::Exists(File) && Files::ReadText(File).find(fragment) != std::string::npos;
    }

    TestApp App;
    // Must stay below App, because members are initialised in declaration order and this one asks
    // App for its folder.
    const std::string File = App.DataFolder() + "/preferences.json";
};

TEST_F(StoredPreferences, KeepValueAndTypeAcrossRuns) {
    Preferences::SetString("fog.\"é\"", "a\nb\\");
    Preferences::SetInt("whole", -7);
    Preferences::SetFloat("real", 1.15f);
    Preferences::SetFloat("round", 1);
    Preferences::SetFloat("broken", NAN);
    App.Restart();

    EXPECT_EQ(Preferences::GetString("fog.\"é\""), "a\nb\\");
    EXPECT_EQ(Preferences::GetInt("whole"), -7);
    EXPECT_EQ(Preferences::GetFloat("real"), 1.15f);
    EXPECT_EQ(Preferences::GetFloat("round"), 1);
    // The float 1 must not come back as an integer after a restart, so the fallback 5 is returned.
    EXPECT_EQ(Preferences::GetInt("round", 5), 5);
    EXPECT_EQ(Preferences::GetString("whole", "none"), "none");
    EXPECT_TRUE(Preferences::Has("whole"));
    EXPECT_FALSE(Preferences::Has("broken"));
}

TEST_F(StoredPreferences, AreSavedOnRequestOnPauseAndWithinASecond) {
    Preferences::SetInt("asked", 1);
    Preferences::Save();
    EXPECT_TRUE(OnDisk("asked"));

    // Changes that never stop must not put the save off.
    int frames = 0;
    // A new value arrives with each frame, so a delay counted from the latest change would never
    // run out.
    App.OnStep([&frames] { Preferences::SetInt("slider", ++frames); });
    App.Frame();
    EXPECT_FALSE(OnDisk("slider"));
    App.Advance(1);
    EXPECT_TRUE(OnDisk("slider"));

    Preferences::SetInt("paused", 1);
    App.Send(LifecycleEvent::Paused);
    App.Frame();
    EXPECT_TRUE(OnDisk("paused"));
    App.Stop();
}

TEST_F(StoredPreferences, AreNotWrittenForAnEqualValueOrAfterNeverSave) {
    Preferences::SetString("email", "ana");
    Preferences::Save();
    // With the file gone, its return would betray a write.
    Files::Remove(File);

    Preferences::SetString("email", "ana");
    Preferences::Save();
    // From here on changes live in memory alone: the new value is readable, yet neither Save, two
    // seconds nor stopping may create the file.
    Preferences::NeverSave();
    Preferences::SetString("email", "bia");
    Preferences::Save();
    App.Advance(2);
    EXPECT_EQ(Preferences::GetString("email"), "bia");
    App.Stop();
    EXPECT_FALSE(Files::Exists(File));
}

TEST_F(StoredPreferences, SetEachDamagedFileAside) {
    // A text cut short, an empty file, and valid JSON with a string among the integers. The last
    // one shows that a single bad value rejects the whole file, including the sound "a".
    const std::array<std::pair<std::string, std::string>, 3> damages = {{
        {R"({"strings":{"a")", ".damaged"},
        {"", ".damaged2"},
        {R"({"strings":{"a":"b"},"ints":{"n":"x"},"floats":{}})", ".damaged3"},
    }};
    for (const auto& [text, suffix] : damages) {
        // Stopping first keeps the previous round's app from writing over the planted text.
        App.Stop();
        Files::WriteAtomic(File, text);
        App.Restart();
        EXPECT_FALSE(Preferences::Has("a"));
        Preferences::SetInt("fresh", 1);
    }
    // Compared after the last round, so a later copy that replaced an earlier one would show.
    for (const auto& [text, suffix] : damages) EXPECT_EQ(Files::ReadText(File + suffix), text);
    EXPECT_EQ(App.CountLogged("Preferências ilegíveis"), 3);
}

TEST_F(StoredPreferences, OutliveAFolderThatCannotBeWritten) {
    const std::string blocker = App.DataFolder() + "/blocker";
    // A plain file standing where a parent folder is needed makes the data folder impossible to
    // create.
    Files::WriteAtomic(blocker, "");
    App.Options.DataFolder = blocker + "/data";
    App.Restart();

    Preferences::SetInt("kept", 3);
    App.Advance(3);
    Preferences::Save();
    // Three seconds and an explicit Save give several chances to fail, but the error is reported
    // once.
    EXPECT_EQ(App.TakeErrors().size(), 1U);

    // Removed before the restart, so that the value still held in memory can reach the disk.
    Files::Remove(blocker);
    App.Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
}

/// Saves ever newer generations, and tells `report` once the first is on disk.
[[noreturn]] void SaveForever(const std::string& folder, int report) {
    const PreferenceStore store(folder);
    for (int generation = 1;; ++generation) {
        // The bulk makes a save long enough to be interrupted, and its ending must match the
        // separate integer, which exposes a mix of two saves.
        Preferences::SetString("bulk", std::string(200'000, 'x') + std::to_string(generation));
        Preferences::SetInt("generation", generation);
        Preferences::Save();
        if (generation == 1) close(report);
    }
}

TEST(PreferenceFile, IsWholeAfterAKillInTheMiddleOfSaving) {
    const TempFolder folder;
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder.Path(), ends[1]);
        // While the parent held this end open, the read below would never see the end of the pipe.
        close(ends[1]);
        char nothing = 0;
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        usleep(round * 300);  // Only spreads the kills over the phases of a save.
        kill(child, SIGKILL);
        // Waits until the child is gone, so nothing writes to the folder while the store opens it.
        waitpid(child, nullptr, 0);

        const PreferenceStore store(folder.Path());
        const std::string generation = std::to_string(Preferences::GetInt("generation"));
        // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings.
        ASSERT_TRUE(Preferences::GetString("bulk") == std::string(200'000, 'x') + generation) << round;
    }
}

}  // namespace
}  // namespace Tessaril::Testing
