/*
 * Exercises the store that lays downloaded files over those shipped with the app, along with the
 * manifest parser and the WAV decoder. The store's index, applied.json, maps each downloaded path
 * to its digest, and a download counts only while it is both listed there and present on disk.
 * Tests damage the index, block writes or restart the app, then compare the copy served with the
 * hash reported. One test kills a child process in the middle of its updates and checks that index
 * and files still agree. Small helpers build WAV and PNG bytes so that a case can bend a single
 * field.
 */
#include "client/content/content_store.h"

#include <array>
#include <bit>
#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "base/encoding.h"
#include "base/errors.h"
#include "base/json.h"
#include "client/content/manifest.h"
#include "client/content/wav.h"
#include "platform/graphics/image_codec.h"
#include "tests/client/content/content_fixture.h"

namespace Tessaril::Client {
namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;
using Store = Testing::ContentFixture;

// Writes the low byte first: 8000 in four bytes becomes 40 1F 00 00. Negative values work too,
// which the cases with broken chunk lengths rely on; -8 becomes F8 FF FF FF.
std::string Little(std::int64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The length field counts the data without its padding. Three bytes such as "odd" are stored with
// length 3 and one zero byte after them, so a reader that forgets the padding loses the next
// chunk.
std::string Chunk(const std::string& id, const std::string& data) {
    return id + Little(std::ssize(data), 4) + data + std::string(data.size() % 2, '\0');
}

// Six zero bytes stand in for the byte rate and the block size. The clips below still decode, so
// the decoder must work out its frame size from channels and bits.
std::string Format(int code, int bits, int channels = 1, int rate = 8000) {
    return Chunk("fmt ", Little(code, 2) + Little(channels, 2) + Little(rate, 4) + Little(0, 6) + Little(bits, 2));
}

std::string Riff(const std::string& chunks) {
    return "RIFF....WAVE" + chunks;
}

std::string Png(int width) {
    return std::string(AsText(EncodePng(Image(width, 1))));
}

TEST_F(Store, ADownloadReplacesTheBuiltInCopyWhileListedAndPresent) {
    Ship("Maps/maps.json", "built in");
    Files::WriteAtomic(Shipped / "ContentManifest.json", R"({"files": {"Maps/maps.json": {"hash": "shipped"}}})");
    // Writes straight into the download folder, past the store. Without an entry in the index the
    // file must not be served.
    Files::WriteAtomic(ContentStore::FullPath("Maps/maps.json"), "not in the index");
    EXPECT_EQ(ContentStore::Text("Maps/maps"), "built in");
    EXPECT_EQ(ContentStore::CurrentHash("Maps/maps.json"), "shipped");

    // The leading three bytes are a UTF-8 byte order mark, which Text has to strip. The restart
    // that follows makes the result depend on the index saved to disk, not on memory.
    Download("Maps/maps.json", "\xEF\xBB\xBFnew");
    App.Restart();
    EXPECT_EQ(ContentStore::Text("Maps/maps"), "new");
    EXPECT_EQ(Files::ReadText(ContentStore::Root() + "/applied.json"), R"({"Maps/maps.json":"downloaded"})");

    // With the file gone the text falls back to the shipped copy, but the hash still comes from
    // the index until Remove drops the entry.
    Files::Remove(ContentStore::FullPath("Maps/maps.json"));
    EXPECT_EQ(ContentStore::Text("Maps/maps"), "built in");
    EXPECT_EQ(ContentStore::CurrentHash("Maps/maps.json"), "downloaded");

    ContentStore::Remove("Maps/maps.json");
    App.Restart();
    EXPECT_EQ(ContentStore::CurrentHash("Maps/maps.json"), "shipped");
    EXPECT_FALSE(ContentStore::Text("Maps/other"));
    EXPECT_FALSE(ContentStore::CurrentHash("Maps/other.json"));
}

TEST_F(Store, AFolderMergesBothCopiesInOrderOfName) {
    for (const char* name : {"a.json", "a-b.json", "c.json", "d.png", "deep/e.json"}) Ship("Items/"s + name, name);
    for (const char* name : {"c.json", "Z.json", "deep/f.json", "g.wav"}) Download("Items/"s + name, "new "s + name);
    Download("ItemsOld/h.json", "another folder");

    // Names are compared without their extension: "a" sorts before "a-b", whereas "a-b.json" would
    // sort before "a.json", as a hyphen precedes a dot. The capital Z comes first in byte order,
    // and a downloaded "c" takes the place of the shipped one. Subfolders, other file types and
    // "ItemsOld", which merely shares the prefix, stay out.
    const Strings merged{"new Z.json", "a.json", "a-b.json", "new c.json"};
    EXPECT_EQ(ContentStore::Texts("Items"), merged);
    EXPECT_EQ(ContentStore::Texts("Items//"), merged);
    EXPECT_EQ(ContentStore::Texts("Spells"), Strings{});
}

TEST_F(Store, ExistenceIsRememberedUntilContentChanges) {
    EXPECT_FALSE(ContentStore::Exists("Sprites/rat"));
    Download("Sprites/rat.json", "{}");
    EXPECT_TRUE(ContentStore::Exists("Sprites/rat"));
    EXPECT_FALSE(ContentStore::Exists("Sprites/rat", ".png"));

    // Shipping writes the file without telling the store, so the earlier answer stands until
    // NotifyChanged. The download above went through the store and was seen at once.
    Ship("Sprites/rat.png", "");
    EXPECT_FALSE(ContentStore::Exists("Sprites/rat", ".png"));
    ContentStore::NotifyChanged();
    EXPECT_TRUE(ContentStore::Exists("Sprites/rat", ".png"));
}

TEST_F(Store, DownloadsAreIgnoredInAPreviewAndWithADamagedIndex) {
    Download("note.json", "new");
    App.Options.Arguments = {"-uiPreview"};
    App.Restart();
    EXPECT_FALSE(ContentStore::Text("note"));

    App.Options.Arguments = {};
    // One entry whose hash is not text invalidates the whole index, so the well-formed entry for
    // note.json is lost with it. Several queries still leave a single warning.
    Files::WriteAtomic(ContentStore::Root() + "/applied.json", R"({"note.json": "x", "other.json": []})");
    App.Restart();
    EXPECT_FALSE(ContentStore::Text("note"));
    EXPECT_TRUE(ContentStore::Applied().empty());
    EXPECT_EQ(App.CountLogged("applied.json ilegível"), 1);
}

TEST_F(Store, UndecodableDownloadsFallBackWithAWarning) {
    Ship("icon.png", Png(1));
    // In 8-bit mono a byte is a frame: two bytes of data here against four in the download, so the
    // frame count tells which copy was decoded.
    Ship("Audio/hit.wav", Riff(Format(1, 8) + Chunk("data", "..")));
    Download("icon.png", Png(2));
    Download("Audio/hit.wav", Riff(Format(1, 8) + Chunk("data", "....")));
    EXPECT_EQ(ContentStore::Texture("icon").Width(), 2);
    EXPECT_EQ(ContentStore::Audio("Audio/hit").Frames(), 4U);
    EXPECT_EQ(ContentStore::Audio("Audio/hit").Name(), "hit");

    // Both downloads had already been decoded once. Storing over them must make the next request
    // decode again, fail, and fall back to the shipped copy.
    Download("icon.png", "junk");
    Download("Audio/hit.wav", "junk");
    EXPECT_EQ(ContentStore::Texture("icon").Width(), 1);
    EXPECT_EQ(ContentStore::Audio("Audio/hit").Frames(), 2U);
    EXPECT_TRUE(App.Logged("Imagem baixada inválida: " + ContentStore::FullPath("icon.png")));
    EXPECT_TRUE(App.Logged("hit.wav): não é WAV"));
    EXPECT_EQ(App.TakeErrors().size(), 1U);  // The image decoder's own.

    EXPECT_FALSE(ContentStore::Texture("missing"));
    EXPECT_FALSE(ContentStore::Audio("missing"));
}

TEST_F(Store, HostilePathsTouchNothing) {
    const std::string secret = App.DataFolder() + "/secret";
    // The index itself lists a path that climbs out of the folder, an absolute path and its own
    // file name, so reads are tested against entries that claim to be downloaded.
    const std::string index = R"({"../secret.json": "x", ")" + secret + R"(.json": "x", "applied.json": "x"})";
    Files::WriteAtomic(secret + ".json", "private");
    Files::WriteAtomic(ContentStore::Root() + "/applied.json", index);
    Files::WriteAtomic(Shipped / "secret.json", "private");
    Ship("a/b.json", "public");

    // The s suffix keeps the zero byte inside "a/b.json\0", which a plain C string would cut off.
    // "APPLIED" covers file systems that ignore case, and the last entries would need a folder
    // where the index or its temporary file belongs.
    for (const std::string& path : {"../secret"s, "a/../../secret"s, secret, "a//b"s, "./a/b"s, "a\\b"s, "a\nb"s,
                                    "a/b.json\0"s, "applied"s, "APPLIED"s, "applied.json/x"s, "applied.json.tmp/x"s}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Download(path + ".json", "evil"), ArgumentError);
        EXPECT_THROW(ContentStore::Remove(path + ".json"), ArgumentError);
        // Writes raise, but reads report such a path as absent, so callers need no handler for
        // them.
        EXPECT_FALSE(ContentStore::Text(path) || ContentStore::Exists(path) ||
                     ContentStore::Downloaded(path, ".json") || ContentStore::CurrentHash(path + ".json"));
    }
    EXPECT_EQ(ContentStore::Texts(".."), Strings{});

    EXPECT_EQ(Files::ReadText(secret + ".json"), "private");
    EXPECT_EQ(Files::ReadText(ContentStore::Root() + "/applied.json"), index);
    // A recursive count also catches stray files or folders that a rejected path left behind,
    // which the checks by name above would miss.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(App.DataFolder()), {}), 3);
}

TEST_F(Store, AFailedWriteKeepsTheOldCopy) {
    Download("note.json", "old");
    // A folder under the name of the temporary file makes the write fail before the old copy is
    // touched.
    std::filesystem::create_directory(ContentStore::FullPath("note.json.tmp"));

    EXPECT_THROW(ContentStore::Store("note.json", AsBytes("new"), "newer"), IoError);
    EXPECT_EQ(ContentStore::Text("note"), "old");
    EXPECT_EQ(ContentStore::CurrentHash("note.json"), "downloaded");

    // Nor may an index that cannot be written describe the new copy by the old one's digest.
    std::filesystem::remove(ContentStore::FullPath("note.json.tmp"));
    std::filesystem::create_directory(ContentStore::Root() + "/applied.json.tmp");
    EXPECT_THROW(ContentStore::Store("note.json", AsBytes("new"), "newer"), IoError);
    // The first pass checks the state in memory after the failure; the restart between the passes
    // makes the second one check the state on disk.
    for (int run = 0; run < 2; ++run, App.Restart()) {
        EXPECT_EQ(ContentStore::Text("note"), "old") << run;
        EXPECT_EQ(ContentStore::CurrentHash("note.json"), "downloaded") << run;
    }

    // A removal that cannot save the index keeps the entry, as the index on disk does.
    EXPECT_THROW(ContentStore::Remove("note.json"), IoError);
    EXPECT_EQ(ContentStore::Text("note"), "old");
    EXPECT_EQ(ContentStore::CurrentHash("note.json"), "downloaded");
}

TEST_F(Store, AnIndexThatCouldNotBeReadIsRewrittenBeforeACopyIsReplaced) {
    Download("note.json", "old");
    const std::string index = ContentStore::Root() + "/applied.json";
    const std::string listed = Files::ReadText(index);

    // Unreadable when this run looked, readable again by the next.
    Files::WriteAtomic(index, "{");
    App.Restart();
    EXPECT_FALSE(ContentStore::CurrentHash("note.json"));
    EXPECT_EQ(App.CountLogged("applied.json ilegível"), 1);
    // Disk and memory now disagree: the file lists the old copy again, while this run believes
    // that nothing is listed. Replacing the copy without first saving the index would leave the
    // old digest beside new bytes.
    Files::WriteAtomic(index, listed);

    // A folder in the way stops the store where the new copy would replace the old one.
    Files::Remove(ContentStore::FullPath("note.json"));
    std::filesystem::create_directories(ContentStore::FullPath("note.json") + "/in the way");
    EXPECT_THROW(ContentStore::Store("note.json", AsBytes("new"), "newer"), IoError);
    EXPECT_EQ(Files::ReadText(index).find("note.json"), std::string::npos);
}

/// Stores and removes ever newer copies of `paths`, at times the same copy twice in a row, and tells `report` once
/// each path has been through every step.
[[noreturn]] void UpdateForever(const Strings& paths, int report) {
    try {
        // Halving the generation gives 4 and 5 the same text, so an unchanged copy is stored as
        // well. The removal falls in generation 3 for the first path, 2 for the second and 1 for
        // the third, so by the end of generation 3 each of the three has been removed once and the
        // pipe can be closed.
        for (std::size_t generation = 0;; ++generation) {
            for (std::size_t file = 0; file < paths.size(); ++file) {
                const std::string copy = paths[file] + std::to_string(generation / 2) + std::string(20'000, ' ');
                if ((generation + file) % 4 == 3) {
                    ContentStore::Remove(paths[file]);
                } else {
                    ContentStore::Store(paths[file], AsBytes(copy), Sha256Hex(AsBytes(copy)));
                }
            }
            if (generation == 3) close(report);
        }
    } catch (...) {
        // Leaves without running the parent's cleanup in the forked child. The ordinary exit
        // status makes the parent's WIFSIGNALED check fail, so an error here is not mistaken for a
        // kill.
        _exit(1);
    }
}

std::optional<std::string> DigestOnDisk(std::string_view path) {
    const std::string file = ContentStore::FullPath(path);
    // A listed file that is absent gives nullopt, which equals no hash, so the comparison in the
    // kill test fails for it.
    if (!Files::Exists(file)) return std::nullopt;
    return Sha256Hex(Files::ReadBytes(file));
}

TEST_F(Store, NamesOnlyTheCopiesOnDiskAfterAKillAtAnyStep) {
    const Strings paths{"a.json", "Maps/b.json", "Maps/c.json"};
    for (const std::string& path : paths) Ship(path, "built in");

    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) UpdateForever(paths, ends[1]);
        // The parent must give up its own writing end, or the read below would wait forever: it
        // returns 0 only when no writer is left. Nothing is ever sent; the closing is the signal.
        close(ends[1]);
        char nothing = 0;
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        usleep(round * 250);  // Only spreads the kills over the steps.
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child makes sure it has ended before its files are inspected. The restart
        // then drops what this process remembered of the store.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << round;

        App.Restart();
        const Json index = Json::Parse(Files::ReadText(ContentStore::Root() + "/applied.json"));
        for (const auto& [path, hash] : index.Members()) EXPECT_EQ(DigestOnDisk(path), hash.String()) << round;
        for (const std::string& path : paths) {
            // Cuts off the five characters of ".json", as Text adds the extension itself. A value
            // must exist because each path also has a shipped copy.
            const std::string text = ContentStore::Text(path.substr(0, path.size() - 5)).value();
            EXPECT_TRUE(text == "built in" || Sha256Hex(AsBytes(text)) == ContentStore::CurrentHash(path)) << round;
        }
    }
}

TEST(Manifest, KeepsDocumentOrderAndFillsInDefaults) {
    // The repeated "z" keeps its first place but takes the hash and size of its last entry. Its
    // size does not fit 32 bits, a null hash reads as empty, and a missing size as 0.
    const Manifest manifest = Manifest::Parse(
        R"({"version": "7", "files": {"z": {"hash": "1"}, "a": {"hash": null}, "z": {"hash": "2", "size": 5000000000}}})");
    EXPECT_EQ(manifest.Version, "7");
    EXPECT_EQ(manifest.Files, (std::vector<Manifest::File>{{"z", "2"}, {"a", ""}}));
    EXPECT_EQ(manifest.Sizes, (decltype(manifest.Sizes){{"z", 5000000000}, {"a", 0}}));

    EXPECT_TRUE(Manifest::Parse(R"({"version": null, "files": []})").Files.empty());
    for (const char* bad : {"", "null", "[]", R"({"files": {"a": "1"}})", R"({"files": {"a": null}})"}) {
        EXPECT_THROW(Manifest::Parse(bad), JsonError) << bad;
    }
}

TEST(Wav, DecodesEachSampleFormat) {
    const std::string half = Little(0x40000000, 4);
    // Samples are scaled to -1 up to 1. Eight-bit data is unsigned around 128, so 0xC0 gives (192
    // - 128) / 128 = 0.5; wider integers are signed, so 0x4000 gives 16384 / 32768 = 0.5.
    // Incomplete samples or frames at the end are dropped, 12 bits decode to silence, and a data
    // length beyond the end of the file is cut to the bytes present.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {Format(1, 8) + Chunk("data", "\x00\xC0"s), {-1, 0.5f}},
        {Format(1, 16) + Chunk("data", "\x00\x80\x00\x40\x01"s), {-1, 0.5f}},
        {Format(1, 24) + Chunk("data", "\x00\x00\xC0\x00\x00\x40"s), {-0.5f, 0.5f}},
        {Format(1, 32) + Chunk("data", half), {0.5f}},
        {Format(65534, 32) + Chunk("data", half), {0.5f}},
        {Format(3, 32) + Chunk("data", Little(std::bit_cast<int>(0.25f), 4)), {0.25f}},
        {Format(1, 12) + Chunk("data", "abc"), {0, 0, 0}},
        {Format(1, 8, 2) + Chunk("data", "\x80\xC0\x80"), {0, 0.5f}},
        {Chunk("LIST", "odd") + Format(1, 8) + Chunk("data", "\xC0"), {0.5f}},
        {Format(1, 8) + "data" + Little(INT32_MAX, 4) + "\xC0", {0.5f}},
        {Chunk("data", half) + Format(1, 8), {0, 0.5f}},
    };
    for (const auto& c : cases) {
        const AudioClip clip = Wav::Load(AsBytes(Riff(c.first)), "");
        EXPECT_EQ(std::vector(clip.Samples().begin(), clip.Samples().end()), c.second) << &c - cases;
        // Only the last case puts its data ahead of the format, and it is read with the defaults
        // of 16 bits and 44100 Hz.
        EXPECT_EQ(clip.SampleRate(), c.first.starts_with("data") ? 44100 : 8000);
    }
}

TEST(Wav, NamesWhatIsWrong) {
    const std::string data = Chunk("data", std::string(32, '\0'));
    // The messages also fix the order of the checks: zero channels are reported before format 2,
    // and format 2 before its 4 bits. A length of -8 would lead from the end of a chunk header
    // back to its start, so following it would loop for ever; INT32_MAX would overflow a 32-bit
    // position. Code 65535 is reported as a signed 16-bit number, -1.
    const std::pair<std::string, std::string> cases[] = {
        {Riff(Chunk("data", "..")), "não é WAV"},
        {"RIFF....AVI " + data, "não é WAV"},
        {Riff(Chunk("fmt ", "..") + data), "não é WAV"},
        {Riff(Chunk("LIST", data) + Format(1, 8).substr(0, 20)), "não é WAV"},
        {Riff(Format(1, 8) + Chunk("LIST", "..")), "WAV sem dados"},
        {Riff("LIST" + Little(-8, 4) + data), "WAV sem dados"},
        {Riff("LIST" + Little(INT32_MAX, 4) + data), "WAV sem dados"},
        {Riff(Format(1, 8) + "data" + Little(-2, 4) + data), "WAV sem dados"},
        {Riff(Format(2, 16, 0) + data), "WAV sem dados"},
        {Riff(Format(1, 4) + data), "WAV sem dados"},
        {Riff(Format(1, 16, 1, 0) + data), "WAV sem dados"},
        {Riff(Format(2, 4) + data), "formato 2 não suportado"},
        {Riff(Format(65535, 16) + data), "formato -1 não suportado"},
    };
    for (const auto& c : cases) {
        // Stays in place when nothing is thrown, so a file that wrongly decodes shows up as
        // "accepted" in the failure.
        std::string message = "accepted";
        try {
            Wav::Load(AsBytes(c.first), "");
        } catch (const InvalidDataError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.second) << &c - cases;
    }
}

}  // namespace
}  // namespace Tessaril::Client
