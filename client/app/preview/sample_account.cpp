/*
 * Fills the account forms and the character roster with fixed data and puts the session on one of
 * the screens before play. The shared data is filled in first, then a table of modes picks the
 * function that selects the screen and adds what it needs. The names of the two main characters
 * come from functions that the sample world also calls, so both places agree.
 */
#include "client/app/account_flows.h"
#include "client/app/preview/samples.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "client/ui/panels.h"
#include "platform/app/application.h"

namespace Tessaril::Client::Preview {
namespace {

std::string NameOr(const char* longName, const char* name) {
    return Application::Info().HasArgument("-previewLongNames") ? longName : name;
}

// Gathers the classes a new character can start from. A file whose top level is not an array is
// skipped, and a definition with a "parentClass" is left out: of two definitions, one with that
// key, one remains.
std::vector<ClassRecord> BaseClasses() {
    std::vector<ClassRecord> classes;
    for (const std::string& text : ContentStore::Texts("Classes")) {
        const Json file = Json::Parse(text);
        if (!file.IsArray()) continue;
        for (const Json& definition : file.Items()) {
            if (!definition["parentClass"].Exists()) classes.push_back(ClassRecord::Read(definition));
        }
    }
    return classes;
}

void Show(const Stage& stage, AppScreen screen, std::string_view messageKey = {}) {
    stage.Session.Screen = screen;
    stage.Session.Message = L10n::T(messageKey);
}

void ShowGoogleLogin(const Stage& stage, std::string_view messageKey = {}) {
    stage.Flows.Google.ShowPreview();
    Show(stage, AppScreen::Login, messageKey);
}

void ShowForgot(const Stage& stage) {
    stage.Flows.OpenForgot();
    // Set after the flow has opened, so opening it cannot replace the message.
    stage.Session.Message = L10n::T("auth.invalid_email");
}

void ShowReset(const Stage& stage) {
    // Runs before Show, so that the Reset screen and its message have the last word over whatever
    // the flow sets.
    stage.Flows.OpenForgot();
    Show(stage, AppScreen::Reset, "ui.auth.reset_sent");
    SignInForm& form = stage.Flows.Form;
    form.StartResendCooldown();
    form.Code = "927531";
    form.NewPassword = form.NewPassword2 = "quintal904";
}

void ShowVerify(const Stage& stage) {
    stage.Flows.OpenVerify(L10n::T("ui.auth.code_sent"), true);
    // Four digits where the reset preview has six, so the screen appears with the entry under way.
    stage.Flows.Form.Code = "9275";
}

void ShowCreate(const Stage& stage) {
    Show(stage, AppScreen::Create);
    stage.Flows.Roster.NewName = "Selene";
    stage.Flows.Roster.NewClass = 1;
}

void ShowSettings(const Stage& stage) {
    Show(stage, AppScreen::Login);
    stage.Panels.Settings.Open = true;
}

// The rows hold plain function pointers, so the lambdas capture nothing. They wrap the functions
// that take more than the stage, because default arguments do not carry over to a pointer.
constexpr Mode Modes[] = {
    {"login", [](const Stage& stage) { Show(stage, AppScreen::Login); }},
    {"login_message", [](const Stage& stage) { Show(stage, AppScreen::Login, "auth.invalid_credentials"); }},
    {"login_google", [](const Stage& stage) { ShowGoogleLogin(stage); }},
    {"login_google_message", [](const Stage& stage) { ShowGoogleLogin(stage, "ui.auth.google_no_account"); }},
    {"forgot", ShowForgot},
    {"reset", ShowReset},
    {"verify", ShowVerify},
    {"create", ShowCreate},
    {"settings", ShowSettings},
    {"characters", [](const Stage& stage) { Show(stage, AppScreen::Characters); }},
};

}  // namespace

std::string SelfName() {
    return NameOr("Aaaaaaaaaa Bbbbbbbbb", "Ilyra");
}

std::string OtherName() {
    return NameOr("Wwwwwwwwww Mmmmmmmmm", "Borin");
}

void FillAccount(const Stage& stage) {
    stage.Flows.Form.Email = "ilyra@example.com";
    // emplace returns the object it has just built, so the token lands on the one that the session
    // keeps.
    stage.Session.Api.emplace(Text::Fill("http://{0}:{1}", Session::DefaultLoginHost, Session::LoginPort)).Token =
        "preview";
    // These ids are separate from the entity ids of the sample world: the second character is 2
    // here, while the player of the same name is OtherId, 4, there.
    stage.Flows.Roster.Characters = {
        {.Id = 1, .Name = SelfName(), .ClassId = "mage_necromancer", .Level = 12},
        {.Id = 2, .Name = OtherName(), .ClassId = "warrior", .Level = 7},
        {.Id = 3, .Name = "Tavo", .ClassId = "archer", .Level = 3},
    };
    stage.Flows.Roster.Classes = BaseClasses();
}

bool ShowAccountScreen(const Stage& stage, std::string_view mode) {
    return SetUpMode(Modes, stage, mode);
}

}  // namespace Tessaril::Client::Preview
