/*
 * Pins down the behaviour of the base helpers for JSON, logging, encodings, identifiers,
 * addresses, random numbers and files. The tests are independent of each other and compare with
 * fixed values or with a round trip. Many inputs are malformed on purpose, because callers rely on
 * how a helper refuses them as much as on its results.
 */
#include <gmock/gmock.h>

#include "base/encoding.h"
#include "base/files.h"
#include "base/guid.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/log.h"
#include "base/random.h"
#include "base/uri.h"
#include "tests/base/temp_folder.h"

namespace Tessaril::Base {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, AbsentAndNullGiveDefaultsAndWrongKindsNameTheMember) {
    // The text opens with a UTF-8 byte order mark, which the parser has to skip.
    const Json spell = Json::Parse(
        "\xEF\xBB\xBF"
        R"({"id":"spark","cost":null,"range":3e9,"tiles":[0,4294967295]})");
    EXPECT_EQ(spell["id"].String(), "spark");
    EXPECT_EQ(spell["cost"].Int(7), 7);
    // Indexing an absent member gives another absent value, so a chain of lookups needs no checks
    // in between.
    EXPECT_EQ(spell["absent"]["deeper"].String("none"), "none");
    // 4294967295 is the largest 32-bit unsigned value and would not fit in an `int`.
    EXPECT_THAT(spell["tiles"].UInt32s(), ElementsAre(0, 4294967295));

    EXPECT_THAT([&] { spell["id"].Int(); }, ThrowsMessage<JsonError>(HasSubstr("'id'")));
    // 3e9 is a whole number but exceeds 2147483647, so it must raise rather than be cut down.
    EXPECT_THAT([&] { spell["range"].Int(); }, ThrowsMessage<JsonError>(HasSubstr("'range'")));
    EXPECT_THAT([&] { spell["name"].Required(); }, ThrowsMessage<JsonError>(HasSubstr("'name'")));
    // Nesting this deep could exhaust the stack of a recursive parser; it has to end in an
    // ordinary error.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

TEST(Json, AValueOutlivesItsDocumentsRoot) {
    // The root is a temporary that is gone after this statement, so `inner` must keep its data
    // alive by itself.
    const Json inner = Json::Parse(R"({"b":{"z":1,"a":2}})")["b"];
    // Members keep the order of the text: "z" comes before "a".
    EXPECT_EQ(inner.Members().at(0).Name, "z");
}

TEST(Json, WritesEscapedCompactText) {
    const std::optional<int> none;
    const auto list = JsonArray().Add(2.5).Add(true).Add(none);
    // The quote and the line break are escaped, the stray byte FF, which is not valid UTF-8,
    // becomes U+FFFD, and the empty optional is written as null.
    EXPECT_EQ(JsonObject().Set("a\"", "é\n\xFF").Set("list", list).Serialize(),
              R"({"a\"":"é\n�","list":[2.5,true,null]})");
    EXPECT_EQ(Json::Parse("2.5").Serialize(), "2.5");
}

TEST(Log, KeepsControlCharactersFromTheTerminal) {
    testing::internal::CaptureStderr();
    // Escape, U+009B and the line break each become a space; the lone byte 9B is invalid UTF-8 and
    // becomes U+FFFD. Only the log's own line break remains.
    Log::Warning("{}", "é\x1B[2J\u009B2J\x9B\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "aviso: é [2J 2J\uFFFD \n");
}

TEST(Encoding, MatchesPublishedVectors) {
    EXPECT_EQ(Sha256Hex(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // One byte needs two padding signs, two bytes need one, and six bytes need none.
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(AsText(FromBase64(coded).value()), plain);
    }
    // In turn: a length that is no multiple of four, padding in the middle, nothing but padding,
    // and a sign outside the alphabet.
    for (const char* bad : {"Zg=", "Z=g=", "====", "Zm9*"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Guid, ReadsItsOwnText) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    // The length is right, but two dashes stand where hexadecimal digits belong.
    EXPECT_FALSE(Guid::Parse("00112233-4455-6677-8899-aabbccdd--ff"));
}

TEST(Uri, EscapesAndFindsTheHost) {
    // é is escaped as its two UTF-8 bytes, while ~ is unreserved and stays.
    EXPECT_EQ(Uri::Escape("a b/é~"), "a%20b%2F%C3%A9~");
    // The @ in the path must not be mistaken for the end of the user name and password.
    EXPECT_EQ(Uri::Host("HTTPS://user:pw@Example.org:8443/a@b"), "example.org");
    EXPECT_EQ(Uri::Host("http://[::1]:5070"), "::1");
    EXPECT_FALSE(Uri::Host("localhost:5070"));
    // A second port, a space in the host, a port above 65535 and an empty host.
    for (const char* malformed : {"http://game.test:7000:5070", "http://a b:5070", "http://host:99999", "http://:80"}) {
        EXPECT_FALSE(Uri::Host(malformed)) << malformed;
    }
    EXPECT_EQ(Uri::Scheme("ITMS-apps://x"), "itms-apps");
}

TEST(Random, ASeedGivesKnownNumbers) {
    EXPECT_NEAR(Random(42).NextDouble(), 0.668106465911542, 1e-15);
}

TEST(Files, RefusesPathsThatCouldLeaveTheirFolder) {
    // "..a" merely begins with two dots; only a whole ".." segment leads upwards.
    EXPECT_TRUE(Files::IsSafeRelativePath("Maps/..a/é.json"));
    using namespace std::string_view_literals;
    // The views carry their length, so "a\0b" is tested whole; as a C string it would end after
    // "a".
    for (const auto bad : {""sv, "/a"sv, "a//b"sv, "a/"sv, "./a"sv, "a/../b"sv, "a\\b"sv, "a\0b"sv, "a\nb"sv}) {
        EXPECT_FALSE(Files::IsSafeRelativePath(bad)) << bad;
    }
}

TEST(Files, AFailedWriteRaisesAndLeavesNothingBehind) {
    const Testing::TempFolder folder;
    Files::WriteAtomic(folder / "sub/a.txt", "old");
    Files::WriteAtomic(folder / "sub/a.txt", "new");
    EXPECT_EQ(Files::ReadText(folder / "sub/a.txt"), "new");

    // The target is an existing folder, so the write must fail.
    EXPECT_THROW(Files::WriteAtomic(folder / "sub", "over a folder"), IoError);
    EXPECT_THROW(Files::ReadBytes(folder / "sub"), IoError);
    // The folder "sub" is not listed, as List names files only; a temporary file left by the
    // failed write would show up here.
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre());
    EXPECT_THAT(Files::List(folder / "sub"), ElementsAre("a.txt"));
}

}  // namespace
}  // namespace Tessaril::Base
