/*
 * Runs ContentUpdater against a local HTTP server and checks what it asks for, what it stores and
 * what it reports. A run asks for the version first, then for the manifest if the content may
 * differ, then for the files whose hashes match neither the app's own copy nor an earlier
 * download. The fixture ships one file, a.json, and counts content changes in Reloads. Tests
 * publish a version, call Run, and read Fetched, the store and the stamp; Restart between runs
 * shows what survives on disk.
 */
#include "client/services/content_updater.h"

#include "base/json_writer.h"
#include "platform/storage/preferences.h"
#include "tests/client/content/content_fixture.h"
#include "tests/support/finish.h"
#include "tests/support/test_http_server.h"

namespace Tessaril::Client {
namespace {

using namespace Testing;
using enum ContentUpdater::Outcome;
using Targets = std::vector<std::string>;
using FileTexts = std::vector<std::pair<std::string, std::string>>;

const std::string VersionPath = "/client/version";
const std::string ManifestPath = "/client/content/manifest.json";
const std::string FilesPath = "/client/content/files/";

std::string ManifestOf(const FileTexts& files) {
    JsonObject entries;
    for (const auto& [path, text] : files) {
        // Uses the updater's own hash, so a file served with this text matches its entry unless a
        // test changes it afterwards.
        entries.Set(path, JsonObject().Set("hash", ContentUpdater::Hash(AsBytes(text))).Set("size", text.size()));
    }
    return JsonObject().Set("files", entries).Serialize();
}

class UpdaterThreads : public ContentFixture {
protected:
    UpdaterThreads() {
        Ship("a.json", "shipped");
        Files::WriteAtomic(Shipped / "ContentManifest.json", ManifestOf({{"a.json", "shipped"}}));
        App.Options.Version = "1.2.0 ";
        App.Options.Load = [this] { ContentStore::Changed().Add([this] { ++Reloads; }); };
        App.Restart();
    }

    void Publish(const std::string& version, const FileTexts& files) {
        Server.Set(VersionPath, {JsonObject().Set("content", version).Serialize()});
        Server.Set(ManifestPath, {ManifestOf(files)});
        for (const auto& [path, text] : files) Server.Set(FilesPath + path, {text});
    }

    ContentUpdater::Outcome Run() {
        // Clears the earlier requests, so that Fetched speaks of this run alone. The updater stays
        // in the fixture so its fields can be read afterwards.
        Server.TakeTargets();
        Updater.emplace(Server.Url() + '/');
        return Finish(App, Updater->Run());
    }

    /// What the last run asked for after the version.
    Targets Fetched() {
        // Call it once after a Run: taking the targets empties the list, and begin() + 1 needs the
        // version request to be there.
        const Targets targets = Server.TakeTargets();
        return {targets.begin() + 1, targets.end()};
    }

    static std::string Stamp() { return Preferences::GetString("content.version"); }

    TestHttpServer Server;
    std::optional<ContentUpdater> Updater;
    int Reloads = 0;
};

TEST_F(UpdaterThreads, TheVersionReplyDecidesWhetherToGoOn) {
    // The app's protocol lies between 17 and 19: a higher one means the app is too old, a lower
    // one that the server is behind, even when minVersion is too high as well. Versions compare
    // number by number, so 1.10 is above 1.2.0. The last entry must stay last, because the checks
    // after the loop read its store address and latest version.
    const std::vector<std::pair<std::string, ContentUpdater::Outcome>> replies = {
        {"{}", UpToDate},
        {R"({"protocol": 19})", AppTooOld},
        {R"({"protocol": 17, "minVersion": "9"})", ServerBehind},
        {R"({"protocol": null, "minVersion": "1.1.9"})", UpToDate},
        {"<html>", Offline},
        {"[]", Offline},
        {R"({"protocol": "new"})", Offline},
        {R"({"storeUrl": {}})", Offline},
        {R"({"content": "no manifest"})", Offline},
        {R"({"minVersion": "1.10", "storeUrl": "https://store", "latestVersion": "2"})", AppTooOld},
    };
    for (const auto& [reply, outcome] : replies) {
        Server.Set(VersionPath, {reply});
        EXPECT_EQ(Run(), outcome) << reply;
    }
    EXPECT_EQ(Updater->StoreUrl, "https://store");
    EXPECT_EQ(Updater->LatestVersion, "2");
    EXPECT_EQ(Server.TakeTargets(), Targets{"/client/version?platform=desktop&version=1.2.0%20"});

    Server.Set(VersionPath, {"{}", 503});
    EXPECT_EQ(Run(), Offline);

    Publish("1", {});
    Server.Set(ManifestPath, {R"({"files": {"a.json": 1}})"});
    EXPECT_EQ(Run(), Failed);
    EXPECT_TRUE(App.Logged("Lista de conteúdo inválida: "));
    EXPECT_EQ(Reloads, 0);
}

TEST_F(UpdaterThreads, FetchesOnlyWhatDiffersAndOnlyOncePerVersion) {
    // The shipped a.json already matches, so just the other file is fetched. Its path is escaped
    // part by part: the slash stays, while the space, é and # become %20, %C3%A9 and %23.
    Publish("7", {{"a.json", "shipped"}, {"Sub dir/é#.json", "new"}});
    EXPECT_EQ(Run(), Updated);
    EXPECT_EQ(Fetched(), (Targets{ManifestPath, FilesPath + "Sub%20dir/%C3%A9%23.json"}));
    EXPECT_EQ(ContentStore::Text("Sub dir/é#"), "new");
    EXPECT_EQ(Stamp(), "7|1.2.0 ");

    App.Restart();
    EXPECT_EQ(Run(), UpToDate);
    EXPECT_EQ(Fetched(), Targets{});

    // The stamp joins content version and app version, so a new app looks at the manifest again.
    // No file differs, so nothing is reloaded and Reloads stays 1.
    App.Options.Version = "1.3";
    App.Restart();
    EXPECT_EQ(Run(), UpToDate);
    EXPECT_EQ(Fetched(), Targets{ManifestPath});
    EXPECT_EQ(Reloads, 1);
}

TEST_F(UpdaterThreads, DropsDownloadsThatAreUnlistedOrBuiltIn) {
    Publish("1", {{"a.json", "patched"}, {"b.json", "extra"}});
    ASSERT_EQ(Run(), Updated);
    EXPECT_EQ(ContentStore::Text("a"), "patched");

    // Nothing needs downloading, yet the run counts as Updated: the patched a.json gives way to
    // the shipped one, b.json is no longer listed, and just the index is left.
    Publish("2", {{"a.json", "shipped"}});
    EXPECT_EQ(Run(), Updated);
    EXPECT_EQ(Fetched(), Targets{ManifestPath});
    EXPECT_EQ(ContentStore::Text("a"), "shipped");
    EXPECT_EQ(Files::List(ContentStore::Root()), Targets{"applied.json"});

    // The app now ships what was once a download.
    ContentStore::Store("a.json", AsBytes("shipped"), ContentUpdater::Hash(AsBytes("shipped")));
    Publish("3", {{"a.json", "shipped"}});
    EXPECT_EQ(Run(), Updated);
    EXPECT_TRUE(ContentStore::Applied().empty());
}

TEST_F(UpdaterThreads, KeepsTheGoodFilesAndRepairsTheRestNextTime) {
    const FileTexts files = {
        {"wrong.json", "right"}, {"cut.json", "whole"}, {"blocked/c.json", "fresh"}, {"good.json", "sound"}};
    Publish("1", files);
    // Three ways to fail: "wrong" is as long as "right", so only the hash tells them apart; "cut"
    // ends after 3 of 5 claimed bytes; and a plain file stands where the folder "blocked" is
    // needed.
    Server.Set(FilesPath + "wrong.json", {"wrong"});
    Server.Set(FilesPath + "cut.json", {.Body = "who", .ClaimedLength = 5});
    Files::WriteAtomic(ContentStore::FullPath("blocked"), "a file where the folder should be");

    EXPECT_EQ(Run(), Failed);
    EXPECT_EQ(ContentStore::Applied().size(), 1U);
    EXPECT_EQ(ContentStore::Text("good"), "sound");
    EXPECT_EQ(App.CountLogged("Falha ao baixar "), 3);
    EXPECT_EQ(Reloads, 1);
    // Without a stamp the next run does not stop at the version, and so it fetches the three files
    // that failed but not the good one.
    EXPECT_EQ(Stamp(), "");

    Files::Remove(ContentStore::FullPath("blocked"));
    Publish("1", files);
    EXPECT_EQ(Run(), Updated);
    EXPECT_EQ(Fetched().size(), 1U + 3U);
    EXPECT_EQ(ContentStore::Text("cut"), "whole");
}

TEST_F(UpdaterThreads, ShowsProgressAndResumesAfterTheAppWasClosed) {
    Publish("1", {{"b.json", "1"}, {"c.json", "234"}});
    Server.Set(FilesPath + "c.json", {.Body = "234", .Held = true});
    {
        ContentUpdater updater(Server.Url());
        const auto run = updater.Run();
        // The fourth request is c.json, which the server holds back. By then b.json is done, 1 of
        // 1 + 3 bytes, hence 0.25. Leaving the block drops the run halfway.
        ASSERT_TRUE(App.PumpUntil([this] { return Server.Requests().size() == 4; }));
        EXPECT_TRUE(updater.Downloading);
        EXPECT_EQ(updater.Progress, 0.25f);
        EXPECT_EQ(updater.BytesDone, 1);
        EXPECT_EQ(updater.BytesTotal, 4);
    }
    App.Restart();
    Server.Release();

    EXPECT_EQ(Run(), Updated);
    EXPECT_EQ(Fetched(), (Targets{ManifestPath, FilesPath + "c.json"}));
    EXPECT_FALSE(Updater->Downloading);
    EXPECT_EQ(Updater->Progress, 1);
}

TEST_F(UpdaterThreads, NeverAsksForAPathThatTheStoreRefuses) {
    // A path that climbs out, an absolute one and the name of the store's own index are refused
    // before any request. The run ends as Failed, but b.json is still stored.
    Publish("1", {{"../preferences.json", "x"}, {"/tmp/x", "x"}, {"applied.json", "x"}, {"b.json", "fine"}});
    EXPECT_EQ(Run(), Failed);
    EXPECT_EQ(Fetched(), (Targets{ManifestPath, FilesPath + "b.json"}));
    EXPECT_EQ(ContentStore::Text("b"), "fine");
}

TEST_F(UpdaterThreads, FetchesEverythingAgainWhenTheIndexWasLost) {
    const FileTexts files = {{"b.json", "1"}, {"c.json", "2"}};
    Publish("1", files);
    ASSERT_EQ(Run(), Updated);
    Files::WriteAtomic(ContentStore::Root() + "/applied.json", "{");
    App.Restart();

    // This run writes a readable index again, but not a whole one.
    Server.Set(FilesPath + "c.json", {.Status = 500});
    // The first run's stamp names this same version. It must not count any more, or the next run
    // would stop at the version and never bring back c.json.
    EXPECT_EQ(Run(), Failed);
    App.Restart();
    Publish("1", files);
    EXPECT_EQ(Run(), Updated);
    EXPECT_EQ(ContentStore::Text("c"), "2");
}

TEST_F(UpdaterThreads, RefreshesInTheBackgroundOneAtATime) {
    std::string calls;
    for (const std::string version : {"1", "2"}) {
        Publish(version, {{"b.json", version}});
        ContentUpdater::RefreshInBackground(Server.Url(), [&] { calls += version; });
        // The run starts between 19 and 21 seconds after the first call. The second call is
        // ignored and does not restart the wait, and the next round shows that a finished refresh
        // makes room for a new one.
        App.Jump(19);
        ContentUpdater::RefreshInBackground(Server.Url(), [&] { calls += "ignored"; });
        EXPECT_EQ(Server.TakeTargets(), Targets{});
        App.Jump(2);
        ASSERT_TRUE(App.PumpUntil([&] { return calls.ends_with(version); }));
        EXPECT_EQ(Server.TakeTargets().size(), 3U);
    }
    EXPECT_EQ(calls, "12");
}

}  // namespace
}  // namespace Tessaril::Client
