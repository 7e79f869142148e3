/*
 * Starts the client with preview arguments and checks the picture it writes, the scene it shows
 * and the code it exits with. The modes in the table are run in three languages, with a new app
 * for each, and must leave nothing behind but the picture. The other tests look at the names, map
 * and offset given on the command line, and at faulty values.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/files.h"
#include "client/app/game_app.h"
#include "client/content/l10n.h"
#include "client/world/world_view.h"
#include "platform/graphics/image_codec.h"
#include "platform/net/transfers.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

struct Mode {
    std::string_view Name;
    /// The key of a text that tells this mode from the plain sample world.
    std::string_view Shows;
};

// Some entries, such as "Borin" or "#12", are plain text. They pass through the same lookup, so
// they count on it handing back a key it does not know. The four collection modes share one key,
// and this check does not tell them apart.
constexpr Mode Modes[] = {
    {"login", "ui.login.enter"},
    {"login_message", "auth.invalid_credentials"},
    {"login_google", "ui.auth.google_button"},
    {"login_google_message", "ui.auth.google_no_account"},
    {"forgot", "auth.invalid_email"},
    {"reset", "ui.auth.change_password"},
    {"verify", "9275"},
    {"create", "ui.create.title"},
    {"settings", "ui.settings.title"},
    {"characters", "class.mage_necromancer.name"},
    {"world", "quest.q_first_steps.name"},
    {"effects", "monster.rat.name"},
    {"attack", "monster.forest_wolf.name"},
    {"map", "ui.inventory.close"},
    {"inventory", "ui.inventory.title"},
    {"spells", "spell.drain_life.name"},
    {"menu", "ui.menu.resume"},
    {"character", "ui.character.attributes"},
    {"loot", "loot.take_all"},
    {"shop", "npc.blacksmith.name"},
    {"dialog", "npc.priest.name"},
    {"chat", "poções"},
    {"chat_open", "ui.chat.send"},
    {"pvp", "Borin"},
    {"pvp_confirm", "ui.common.cancel"},
    {"hud_premium", "Ilyra"},
    {"collection", "ui.collection.title"},
    {"collection_outfits", "ui.collection.title"},
    {"collection_premium", "ui.collection.title"},
    {"collection_premium_outfits", "ui.collection.title"},
    {"support", "ui.support.new_ticket"},
    {"support_new", "ui.support.message"},
    {"support_ticket", "#12"},
    {"support_typing", "ferreiro"},
};

// The switch goes in front of whatever the caller gives, so a mode name put first directly follows
// it.
AppOptions Preview(std::vector<std::string> arguments, std::string language = "en") {
    arguments.insert(arguments.begin(), "-uiPreview");
    return {.Language = std::move(language), .Arguments = std::move(arguments), .Load = GameApp::EnsureExists};
}

class EveryPreviewMode : public testing::TestWithParam<const char*> {};

TEST_P(EveryPreviewMode, IsReadableAndLeavesOnlyItsPicture) {
    const TempFolder pictures;
    for (const auto& [mode, shows] : Modes) {
        SCOPED_TRACE(mode);
        const std::string picture = pictures / mode;
        TestApp app(Preview({std::string(mode), "-previewOut", picture}, GetParam()));
        app.Frame();
        // After a single frame no transfer may be under way: a preview has to do without a server.
        EXPECT_TRUE(Transfers::Current().Idle());
        // Gives the picture up to 20 jumps of 0.3, or 6 seconds, and stops as soon as the file is
        // there.
        for (int frame = 0; frame < 20 && !Files::Exists(picture); ++frame) app.Jump(0.3);

        EXPECT_TRUE(app.Shows(L10n::T(shows)));
        ExpectReadable(app);
        app.Advance(1.2, 0.3);
        // An app that has not asked to quit ends the test here, before the run that waits for it
        // to do so.
        ASSERT_TRUE(app.QuitAsked());
        EXPECT_EQ(app.RunUntilQuit(), EXIT_SUCCESS);

        // Stopping comes first, so that anything written on the way out is also found in the data
        // folder.
        app.Stop();
        EXPECT_TRUE(Files::List(app.DataFolder()).empty());
        // The counts match when each logged line contains this phrase, or when nothing was logged.
        // The first line is read just on a mismatch, when there is at least one.
        EXPECT_EQ(std::ssize(app.LogLines()), app.CountLogged("Prévia do suporte")) << app.LogLines().front();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPreviewMode, testing::Values("pt", "en", "es"));

TEST(Preview, TakesItsNamesAndItsPlaceFromTheCommandLine) {
    const TempFolder pictures;
    TestApp app(Preview({"pvp", "-previewLongNames", "-previewMap", "luar", "-previewOffset", "-4,3", "-previewOut",
                         pictures / "luar.png"}));
    app.Frame(2);
    const WorldView& world = *Scene::Find<GameApp>()->World();
    EXPECT_EQ(world.MapId(), "luar");
    // The scene's own place is 24, 17, so the offset -4,3 leads to 20, 20.
    EXPECT_EQ(world.Self().Tile, (Position{20, 20, 0}));
    EXPECT_EQ(world.Self().Name, "Aaaaaaaaaa Bbbbbbbbb");
    EXPECT_EQ(world.Target()->Name, "Wwwwwwwwww Mmmmmmmmm");

    EXPECT_EQ(app.RunUntilQuit(), EXIT_SUCCESS);
    EXPECT_EQ(DecodeImage(Files::ReadBytes(pictures / "luar.png"))->Width(), 1280);
}

TEST(Preview, PlacesItsSceneAnywhereOnAMap) {
    const TempFolder pictures;
    TestApp app(Preview({"world", "-previewOffset", "40000,65500", "-previewOut", pictures / "far.png"}));
    app.Frame(2);
    const WorldView* world = Scene::Find<GameApp>()->World();
    ASSERT_NE(world, nullptr);
    // The same starting place as on the other map: 40000 + 24 and 65500 + 17.
    EXPECT_EQ(world->Self().Tile, (Position{40024, 65517, 0}));
    EXPECT_EQ(app.RunUntilQuit(), EXIT_SUCCESS);
}

TEST(Preview, SaysWhatWentWrongAndExitsWithAFailure) {
    // In order: a wrong separator, one number too many, the largest 32-bit integer, which
    // overflows once the scene's place is added, a map that does not exist, and a path below
    // something that is not a folder.
    const std::pair<const char*, const char*> faults[] = {
        {"-previewOffset", "512;556"},
        {"-previewOffset", "1,2,3"},
        {"-previewOffset", "2147483647,0"},
        {"-previewMap", "atlantis"},
        {"-previewOut", "/dev/null/picture.png"},
    };
    for (const auto& [option, value] : faults) {
        SCOPED_TRACE(value);
        TestApp app(Preview({"world", option, value}));
        EXPECT_EQ(app.RunUntilQuit(), EXIT_FAILURE);
        const auto errors = app.TakeErrors();
        // Exactly one error is wanted, and the assertion also guards the access to the first one
        // below.
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_NE(errors[0].find(value), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace Tessaril::Testing
