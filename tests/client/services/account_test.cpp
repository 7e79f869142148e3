
#include <gtest/gtest.h>

#include "base/text.h"
#include "client/services/events_feed.h"
#include "client/services/google_sign_in.h"
#include "client/services/login_api.h"
#include "client/services/world_list.h"
#include "tests/support/finish.h"
#include "tests/support/test_bridge.h"
#include "tests/support/test_http_server.h"

namespace Tessaril::Client {
namespace {

using namespace Testing;

class AccountThreads : public testing::Test {
protected:
    /// The request of a call as the server saw it, with ' for each ".
    std::string Sent(Task<ApiResult> call) {
        Finish(App, std::move(call));
        const auto request = Server.Requests().back();
        // The device model depends on the machine, so a fixed word replaces it. The closing quote
        // in the pattern limits the match to a model that ends a JSON string, which is why this
        // must run before the quotes are turned into '.
        const std::string body = Text::Replace(request.Body, Application::Info().DeviceModel + '"', "DEVICE\"");
        return request.Method + ' ' + request.Target + Text::Replace(body, "\"", "'");
    }

    TestHttpServer Server;
    TestApp App;
    // The targets expected below start with a single slash, so the extra ones here must be
    // dropped. Members are initialised in the order they are declared, so Server has to stay above
    // this line.
    LoginApi Api{Server.Url() + "//"};
};

TEST_F(AccountThreads, EachOperationSpeaksItsEndpoint) {
    // Too large for 32 bits, so an id narrowed on its way into the path would show.
    const std::int64_t id = 5'000'000'000;
    EXPECT_EQ(Sent(Api.Register("e", "p", "es")), "POST /auth/register{'email':'e','password':'p','locale':'es'}");
    // The password is é and one backslash. JSON doubles the backslash and leaves é as it is.
    EXPECT_EQ(Sent(Api.Login("e", "é\\")), "POST /auth/login{'email':'e','password':'é\\\\','device':'DEVICE'}");
    EXPECT_EQ(Sent(Api.Verify("e", "c")), "POST /auth/verify{'email':'e','code':'c','device':'DEVICE'}");
    EXPECT_EQ(Sent(Api.ResendCode("e")), "POST /auth/resend{'email':'e'}");
    EXPECT_EQ(Sent(Api.ForgotPassword("e")), "POST /auth/forgot{'email':'e'}");
    EXPECT_EQ(Sent(Api.ResetPassword("e", "c", "p")), "POST /auth/reset{'email':'e','code':'c','password':'p'}");
    EXPECT_EQ(Sent(Api.GoogleConfig()), "GET /auth/google/config");
    EXPECT_EQ(Sent(Api.GoogleLogin("t", "en")), "POST /auth/google{'idToken':'t','device':'DEVICE','locale':'en'}");
    EXPECT_EQ(Sent(Api.Logout()), "POST /auth/logout");
    EXPECT_EQ(Sent(Api.Classes()), "GET /classes");
    EXPECT_EQ(Sent(Api.Events()), "GET /events");
    EXPECT_EQ(Sent(Api.Worlds()), "GET /worlds");
    EXPECT_EQ(Sent(Api.Characters(-1)), "GET /characters?world=-1");
    EXPECT_EQ(Sent(Api.CreateCharacter("n", "mage", "male", 2)),
              "POST /characters{'name':'n','classId':'mage','sex':'male','worldId':2}");
    EXPECT_EQ(Sent(Api.DeleteCharacter(id, "n")), "POST /characters/5000000000/delete{'confirmName':'n'}");
    EXPECT_EQ(Sent(Api.Play(id)), "POST /characters/5000000000/play");
    EXPECT_EQ(Sent(Api.SupportUnread()), "GET /support/unread");
    EXPECT_EQ(Sent(Api.SupportTickets()), "GET /support/tickets");
    EXPECT_EQ(Sent(Api.SupportTicket(7)), "GET /support/tickets/7");
    // The context keeps the order it was given in, z before a, and an absent character or
    // screenshot is sent as null instead of being left out.
    EXPECT_EQ(Sent(Api.CreateSupportTicket("bug", "s", "m", {}, {{"z", "1"}, {"a", "2"}}, {})),
              "POST /support/tickets{'category':'bug','subject':'s','message':'m','characterId':null,"
              "'context':{'z':'1','a':'2'},'screenshot':null}");
    EXPECT_EQ(Sent(Api.ReplySupportTicket(7, "m", "jpg")),
              "POST /support/tickets/7/messages{'message':'m','screenshot':'jpg'}");
    EXPECT_EQ(Sent(Api.CloseSupportTicket(7)), "POST /support/tickets/7/close");
}

TEST_F(AccountThreads, HeadersFollowTheBodyAndTheTokenAtTheTimeOfTheCall) {
    Sent(Api.Logout());
    EXPECT_FALSE(Server.Requests().back().Headers.contains("Authorization"));
    EXPECT_FALSE(Server.Requests().back().Headers.contains("Content-Type"));

    auto shortLived = std::make_unique<LoginApi>(Server.Url());
    shortLived->Token = "abc";
    // The client is destroyed before the task is finished, so the task must carry its own address
    // and token and not reach back into the LoginApi.
    Task<ApiResult> call = shortLived->ResendCode("e");
    shortLived.reset();
    Sent(std::move(call));
    EXPECT_EQ(Server.Requests().back().Headers.at("Authorization"), "Bearer abc");
    EXPECT_EQ(Server.Requests().back().Headers.at("Content-Type"), "application/json");
}

TEST_F(AccountThreads, FailuresAreResults) {
    struct Case {
        int Status;
        std::string Body;
        bool Ok;
        bool HasBody;
        std::string_view ErrorKey = ApiResult::NetworkErrorKey;
    };
    // Ok follows the status alone: the 200 reply is Ok although it names an error. The key comes
    // from the body: a string is taken as it is, null gives an empty key, and an object, a missing
    // entry or a body that is not a JSON object falls back to the network key.
    for (const Case& c : {Case{200, R"({"error":"auth.invalid_password"})", true, true, "auth.invalid_password"},
                          Case{204, "", true, false}, Case{500, "<html>", false, false},
                          Case{401, R"({"error":null})", false, true, ""}, Case{400, R"({"error":{}})", false, true},
                          Case{429, "{}", false, true}, Case{400, "[]", false, true}}) {
        SCOPED_TRACE(c.Body);
        Server.Set("/worlds", {.Body = c.Body, .Status = c.Status});
        const ApiResult result = Finish(App, Api.Worlds());
        EXPECT_EQ(result.Status, c.Status);
        EXPECT_EQ(result.Ok(), c.Ok);
        EXPECT_EQ(result.Body.Exists(), c.HasBody);
        EXPECT_EQ(result.ErrorKey(), c.ErrorKey);
    }
    const ApiResult unreached = Finish(App, LoginApi(ClosedUrl).Worlds());
    EXPECT_EQ(unreached.Status, 0);
    EXPECT_EQ(unreached.ErrorKey(), "ui.common.error_network");
}

TEST_F(AccountThreads, EventsAreReadWithTheirDefaults) {
    // The entry without an id is skipped, while null reads as the default, also inside quests,
    // where it becomes an empty string. The start of 5000000000 needs 64 bits.
    Server.Set("/events", {R"([{"name": "no id"}, {"id": "plain", "open": null, "xp": null},
        {"id": "hunt", "name": "n", "description": "d", "art": "a", "start": 5000000000, "end": 6, "open": true,
         "login": false, "popup": true, "xp": 1.5, "drop": 2, "screen": "[{}]", "quests": ["q", null]}])"});
    const std::vector<EventView> expected = {
        {.Id = "plain"},
        {"hunt", "n", "d", "a", 5'000'000'000, 6, true, false, true, 1.5f, 2, "[{}]", {"q", ""}},
    };
    EXPECT_EQ(Finish(App, EventsFeed::Fetch(Server.Url())), expected);

    // An empty list is a valid answer and differs from the missing result that a bad reply gives.
    Server.Set("/events", {"[]"});
    EXPECT_EQ(Finish(App, EventsFeed::Fetch(Server.Url())), std::vector<EventView>());
}

TEST_F(AccountThreads, OnlyAFaultyEventsListIsWorthAWarning) {
    using Reply = TestHttpServer::Reply;
    for (const Reply& reply :
         {Reply{"[]", 500}, Reply{"{}"}, Reply{R"([{"id": "a", "screen": []}])"}, Reply{"[null]"}}) {
        Server.Set("/events", reply);
        EXPECT_FALSE(Finish(App, EventsFeed::Fetch(Server.Url()))) << reply.Body;
    }
    // None of the four replies gives a list, but just two of them log the warning.
    EXPECT_EQ(App.CountLogged("Eventos indisponíveis: "), 2);
}

TEST(WorldList, LoadsWithDefaultsAndTheAccountHostForLoopback) {
    const TestApp app;
    WorldList list;
    list.Load(Json::Parse(R"([{"id": 1, "name": null}, {"id": 2, "name": "Lua", "region": "br", "pvpType": "open",
        "status": "Online", "host": "127.0.0.2", "port": 9, "online": 4, "capacity": 0, "characters": 3,
        "recommended": true, "acceptsNew": false, "isNew": true},
        {"id": 3, "host": "localhost"}, {"id": 4, "host": "127.0.0.1"}])"),
              "127.0.0.9");

    std::vector<WorldInfo> worlds = list.Worlds();
    ASSERT_EQ(worlds.size(), 4U);
    EXPECT_EQ(worlds[0], (WorldInfo{.Id = 1, .Host = "127.0.0.9", .Port = 7300, .Capacity = 500, .AcceptsNew = true}));
    EXPECT_EQ(worlds[1], (WorldInfo{2, "Lua", "br", "open", "Online", "127.0.0.2", 9, 4, 1, 3, true, false, true}));
    EXPECT_TRUE(worlds[0].Playable());
    EXPECT_FALSE(worlds[1].Playable());
    EXPECT_EQ(worlds[2].Host, "127.0.0.9");
    EXPECT_EQ(worlds[3].Host, "127.0.0.9");

    // Load replaces the list as it reads: after the throw the world before the faulty entry is
    // there and the four earlier ones are gone.
    for (const std::string faulty : {"{}", "7", "null", R"({"id": "x"})", R"({"id": 2, "isNew": []})"}) {
        EXPECT_THROW(list.Load(Json::Parse(R"([{"id": 1}, )" + faulty + "]"), "127.0.0.9"), JsonError) << faulty;
        EXPECT_EQ(list.Worlds().size(), 1U);
    }
    EXPECT_THROW(list.Load({}, ""), JsonError);
}

TEST_F(AccountThreads, EachWorldGetsItsOwnPingEvenAfterAReload) {
    // Doubled braces are literal ones in a fmt pattern; the single pair takes the port.
    const std::string open = fmt::format(R"({{"id": 1, "port": {}}})", Server.Port());
    const std::string closed = fmt::format(R"({{"id": 2, "port": {}}})", ClosedPort);
    WorldList list;
    list.Load(Json::Parse(fmt::format("[{},{},{}]", closed, open, open)), "127.0.0.1");
    App.Frame();
    // The reload swaps the order while the first pings may still be running. A late result stored
    // by its old position would mark the open world as failed.
    list.Load(Json::Parse(fmt::format("[{},{}]", open, closed)), "127.0.0.1");

    // Must be a reference, since a copy would not see the pings arrive. The smaller value tells
    // that either one is still waiting as long as PingPending lies below every result.
    const auto& worlds = list.Worlds();
    ASSERT_TRUE(App.PumpUntil([&] { return std::min(worlds[0].PingMs, worlds[1].PingMs) != WorldInfo::PingPending; }));
    EXPECT_GE(worlds[0].PingMs, 0);
    EXPECT_EQ(worlds[1].PingMs, WorldInfo::PingFailed);
}

class GoogleSignIn : public testing::Test {
protected:
    static Task<GoogleSignInResult> Request() { return GoogleSignInAndroid::Request("Tessaril", "OnAnswer", "client"); }

    // Writes a result as status/value, with ! at the end when it counts as Ok.
    static std::string Outcome(Task<GoogleSignInResult>& request) {
        if (!request.Done()) return "pending";
        const GoogleSignInResult result = request.Result();
        return result.Status + '/' + result.Value + (result.Ok() ? "!" : "");
    }

    TestApp App{{.Mobile = true}};
    std::optional<TestBridge> Bridge{std::in_place};
};

TEST_F(GoogleSignIn, SharesOneRequestAndTakesOnlyItsAnswer) {
    auto first = Request();
    // Joins the request already under way, so its own arguments are not used and the bridge sees
    // one call, numbered 1.
    auto second = GoogleSignInAndroid::Request("other", "other", "other");
    const TestBridge::Call call{
        "com.tessaril.auth.GoogleSignIn", "request", {Bridge->Activity, "client", "Tessaril", "OnAnswer", 1}};
    EXPECT_EQ(Bridge->Calls, std::vector{call});

    // Each of these lacks a status or the right number. 4294967297 is 2^32 + 1, which would pass
    // for 1 if it were cut to 32 bits.
    for (const char* stray : {"", "1", "x|ok|t", "0|ok|t", "2|ok|t", "4294967297|ok|t"})
        GoogleSignInAndroid::Deliver(stray);
    EXPECT_EQ(Outcome(first), "pending");
    // Only the first two bars separate; the rest belong to the value.
    GoogleSignInAndroid::Deliver("1|ok|se|cr|et");
    EXPECT_EQ(Outcome(first), "ok/se|cr|et!");
    EXPECT_EQ(Outcome(second), "ok/se|cr|et!");

    // Each new request takes the next number, here 2 to 4. An ok with an empty value is not Ok,
    // and a status may come without a value. Of these outcomes only unavailable is logged.
    for (const auto& [payload, outcome] : {std::pair("2|ok|", "ok/"), std::pair("3|cancelled", "cancelled/"),
                                           std::pair("4|unavailable|old", "unavailable/old")}) {
        auto request = Request();
        GoogleSignInAndroid::Deliver(payload);
        EXPECT_EQ(Outcome(request), outcome);
    }
    EXPECT_EQ(App.LogLines(), std::vector<std::string>{"[Tessaril] Entrar com Google: unavailable (old)"});
}

TEST_F(GoogleSignIn, GivesUpFourMinutesAfterItsOwnStart) {
    auto answered = Request();
    GoogleSignInAndroid::Deliver("1|cancelled");
    App.Jump(100);
    auto request = Request();
    // The first request's four minutes would end 140 seconds into this one, so a timer left over
    // from it would show here. This request is 239 seconds old now and 241 after the next jump,
    // when it times out and a late answer changes nothing.
    App.Jump(239);
    EXPECT_EQ(Outcome(request), "pending");
    App.Jump(2);
    GoogleSignInAndroid::Deliver("2|ok|late");
    EXPECT_EQ(Outcome(request), "other/timeout");
    EXPECT_EQ(Bridge->Calls.back(), (TestBridge::Call{"com.tessaril.auth.GoogleSignIn", "cancel", {Bridge->Activity}}));
}

TEST_F(GoogleSignIn, TurnsEveryFailureIntoAResult) {
    auto uncancellable = Request();
    // Set after the request went out, so it is the cancel call that fails. The timeout must still
    // be reported, with the failure only logged.
    Bridge->Failure.emplace("MissingClass", "no plug-in");
    App.Jump(241);
    EXPECT_EQ(Outcome(uncancellable), "other/timeout");
    EXPECT_TRUE(App.Logged("Entrar com Google (cancelar): no plug-in"));

    auto failing = Request();
    EXPECT_EQ(Outcome(failing), "other/MissingClass");

    Bridge.reset();
    auto onDesktop = Request();
    EXPECT_EQ(Outcome(onDesktop), "other/no_activity");
}

}  // namespace
}  // namespace Tessaril::Client
