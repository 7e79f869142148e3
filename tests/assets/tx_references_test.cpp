/*
 * Checks that ids, text keys and file names mentioned in the committed content lead to something
 * that exists. The fixture loads the English texts and the ids of classes, spells, items and NPCs,
 * and each test then walks one kind of content and compares its references with them. The helpers
 * record failures without stopping, so one run lists many broken references. A missing value read
 * through `Required` raises instead and ends the test.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/files.h"
#include "tests/assets/shipped_content.h"

namespace Tessaril::Testing {
namespace {

using namespace Base;
using Ids = std::set<std::string>;

Ids IdsOf(const std::vector<Json>& entries) {
    Ids ids;
    for (const Json& entry : entries) {
        const std::string id = entry["id"].Required().String();
        // A repeated id is reported but stays in the set once, so references to it still count as
        // known.
        EXPECT_TRUE(ids.insert(id).second) << id << " is defined twice";
    }
    return ids;
}

/// Passes when the value is absent; a list is checked element by element.
void ExpectAmong(const Ids& ids, const Json& value) {
    if (value.IsNull()) return;
    // A single id is wrapped in a one-element list, so "mage" and ["mage"] take the same path.
    for (const std::string& id : value.IsArray() ? value.Strings() : std::vector{value.String()}) {
        EXPECT_TRUE(ids.contains(id)) << "unknown id " << id;
    }
}

// Takes a path relative to the content folder, extension included.
void ExpectFile(const std::string& path) {
    EXPECT_TRUE(Shipped::Has(path)) << "no file " << path;
}

// A sheet is a pair of files, a description and an image, so the path comes without an extension.
void ExpectSheet(const std::string& path) {
    ExpectFile(path + ".json");
    ExpectFile(path + ".png");
}

/// Where a map file's reference leads: the client drops its folder and extension.
std::string Resolve(std::string_view folder, const Json& reference) {
    return Files::Join(folder, Files::Stem(reference.Required().String()));
}

// Custom properties are stored as a list of name and value objects, not as members, hence the
// search. The first match wins; an unknown name gives an empty value, and the caller decides
// through `Required` whether that is an error.
Json Property(const Json& object, std::string_view name) {
    for (const Json& property : object["properties"].Items()) {
        if (property["name"].String() == name) return property["value"];
    }
    return {};
}

/// Whatever one content file names, another defines.
class References : public testing::Test {
protected:
    void ExpectText(const std::string& key) const { EXPECT_TRUE(Texts.contains(key)) << "no text for " << key; }

    void ExpectStatNames(const Json& stats) const {
        // The stat "mana" needs the text "ui.stat.mana".
        for (const auto& stat : stats.Members()) ExpectText("ui.stat." + stat.Name);
    }

    void CheckDialog(const Json& npc) const {
        Ids nodes;
        // All node names are gathered before any reference is checked, since an option may lead to
        // a node further down or back to an earlier one.
        for (const auto& node : npc["dialog"].Members()) nodes.insert(node.Name);
        ExpectAmong(nodes, npc["greetsNewPlayersWith"]);
        for (const auto& node : npc["dialog"].Members()) {
            ExpectText(node.Value["text"].String());
            for (const Json& option : node.Value["options"].Items()) {
                ExpectText(option["text"].String());
                // An option without "goto" passes, as ExpectAmong accepts an absent value.
                ExpectAmong(nodes, option["goto"]);
            }
        }
    }

    // Follows a map file through its tilesets to their images, then checks the objects in its
    // layers. `maps` holds the ids that an exit may lead to.
    void CheckRegion(const std::string& path, const Ids& maps) const {
        SCOPED_TRACE(path);
        const Json region = Shipped::Read(path);
        for (const Json& reference : region["tilesets"].Items()) {
            // The region only refers to its tilesets; each is a document of its own that names its
            // image.
            const Json tileset = Shipped::Read(Resolve("Tilesets", reference["source"]));
            ExpectFile(Resolve("Tilesets", tileset["image"]) + ".png");
        }
        CheckLayers(region, maps);
    }

    void CheckLayers(const Json& group, const Ids& maps) const {
        for (const Json& layer : group["layers"].Items()) {
            // A layer may be a group with layers of its own. One without "layers" has nothing to
            // loop over, which ends the recursion.
            CheckLayers(layer, maps);
            for (const Json& object : layer["objects"].Items()) {
                const std::string kind = object["name"].String();
                // `Required` matters here: ExpectAmong would let an exit without a map pass
                // unnoticed.
                if (kind == "exit") ExpectAmong(maps, Property(object, "map").Required());
                if (kind == "npc") ExpectAmong(Npcs, Property(object, "id").Required());
                if (kind == "landmark") ExpectText(Property(object, "name").String());
                // A monster's sheet carries the monster's id as its name.
                if (kind == "spawn") ExpectSheet("Sprites/" + Property(object, "monster").String());
            }
        }
    }

    // The framework builds a new fixture for each test, so these tables are read again every time,
    // and a duplicate id among them fails every test of the fixture.
    const Shipped::Texts Texts = Shipped::Locale("en");
    const Ids Classes = IdsOf(Shipped::Table("Classes"));
    const Ids Spells = IdsOf(Shipped::Table("Spells"));
    const Ids Items = IdsOf(Shipped::Table("Items"));
    const Ids Npcs = IdsOf(Shipped::Table("Npcs"));
};

TEST_F(References, OfClasses) {
    for (const Json& entry : Shipped::Table("Classes")) {
        const std::string id = entry["id"].String();
        SCOPED_TRACE(id);
        ExpectText(entry["name"].String());
        ExpectText("class." + id + ".name");
        // Only a class with a parent needs this description.
        if (!entry["parentClass"].IsNull()) ExpectText("subclass.desc." + id);
        ExpectAmong(Classes, entry["parentClass"]);
        ExpectAmong(Items, entry["startingItems"]);
        ExpectAmong(Spells, entry["startingSpells"]);

        // The sheet is the class's own "sprite", else the parent's id, else its own id. A class
        // "druid" with neither member uses "Sprites/druid", and so does a subclass of it without a
        // sprite.
        const std::string sprite = "Sprites/" + entry["sprite"].String(entry["parentClass"].String(id));
        // For "druid" these are druid, druid_f, druid_mounted and druid_f_mounted, each with both
        // files.
        for (const char* variant : {"", "_f", "_mounted", "_f_mounted"}) ExpectSheet(sprite + variant);
        if (!entry["attackEffect"].IsNull()) ExpectSheet("Effects/" + entry["attackEffect"].String());
    }
}

TEST_F(References, OfSpells) {
    for (const Json& spell : Shipped::Table("Spells")) {
        const std::string id = spell["id"].String();
        SCOPED_TRACE(id);
        ExpectText(spell["name"].String());
        ExpectText(spell["description"].String());
        // A spell without a buff has no stats to loop over, so it passes.
        ExpectStatNames(spell["buff"]["stats"]);
        ExpectAmong(Classes, spell["classes"]);
        // Without "visual" the spell's id names the effect: "spark" needs "Effects/spark".
        ExpectSheet("Effects/" + spell["visual"].String(id));
    }
}

TEST_F(References, OfItems) {
    for (const Json& item : Shipped::Table("Items")) {
        SCOPED_TRACE(item["id"].String());
        ExpectText(item["name"].String());
        // An item that states no rarity counts as "common", so that text must exist too.
        ExpectText("rarity." + item["rarity"].String("common"));
        // "none", stated or by default, means that the item is not worn and needs no slot label.
        if (item["slot"].String("none") != "none") ExpectText("ui.slot." + item["slot"].String());
        ExpectStatNames(item["baseStats"]);
        ExpectAmong(Classes, item["requirements"]["classes"]);
    }
    // This check runs the other way: an icon must belong to an item, while an item without an icon
    // is not reported.
    for (const std::string& icon : Shipped::FileNames("ItemIcons")) {
        EXPECT_TRUE(Items.contains(std::string(Files::Stem(icon)))) << "no item for the icon " << icon;
    }
}

TEST_F(References, OfNpcs) {
    for (const Json& npc : Shipped::Table("Npcs")) {
        SCOPED_TRACE(npc["id"].String());
        ExpectText(npc["name"].String());
        ExpectSheet("Sprites/" + npc["sprite"].String());
        ExpectAmong(Items, npc["shop"]["sells"]);
        for (const Json& route : npc["travel"].Items()) ExpectText(route["name"].String());
        CheckDialog(npc);
    }
}

TEST_F(References, OfSheets) {
    for (const char* folder : {"Sprites", "Effects"}) {
        for (const std::string& file : Shipped::FileNames(folder)) {
            const std::string path = Files::Join(folder, Files::Stem(file));
            // Each file demands its partner, so a lone image is caught as well as a lone
            // description.
            ExpectSheet(path);
            // The image has no members to read; the references are in the description.
            if (!file.ends_with(".json")) continue;
            const std::string front = Shipped::Read(path)["front"].String();
            // The optional front sheet lies in the same folder and must be complete too.
            if (!front.empty()) ExpectSheet(Files::Join(folder, front));
        }
    }
}

TEST_F(References, OfMaps) {
    const std::vector<Json> index = Shipped::Read("Maps/maps").Items();
    const Ids maps = IdsOf(index);
    for (const Json& map : index) {
        ExpectText(map["name"].String());
        // A map without a world is a single region. Its file is named by "file", or by the map's
        // id when that is absent.
        if (map["world"].String().empty()) {
            CheckRegion(Resolve("Maps", map[map["file"].IsNull() ? "id" : "file"]), maps);
            continue;
        }
        // A world lists several regions. For "north.world" the list is read from
        // "Maps/north_world", to which Read adds ".json".
        for (const Json& placement : Shipped::Read(Resolve("Maps", map["world"]) + "_world")["maps"].Items()) {
            CheckRegion(Resolve("Maps", placement["fileName"]), maps);
        }
    }
    // Area names are not stored as keys in the table; the key is built from the id.
    for (const std::string& area : IdsOf(Shipped::Table("Areas"))) ExpectText("area." + area);
}

TEST_F(References, OfTheMusicTable) {
    const Json music = Shipped::Read("Audio/music");
    const auto expectTrack = [](const Json& track) { ExpectFile("Audio/Music/" + track.String() + ".wav"); };
    const auto expectTracks = [&](const Json& byPlace, const Ids& places) {
        for (const auto& [place, track] : byPlace.Members()) {
            // Here the member's name is itself a reference, to a map or an area, and its value
            // names the track.
            EXPECT_TRUE(places.contains(place)) << "music for the unknown place " << place;
            expectTrack(track);
        }
    };
    // These two tracks belong to no place, so only their files are checked.
    expectTrack(music["title"]);
    expectTrack(music["default"]);
    expectTracks(music["maps"], IdsOf(Shipped::Read("Maps/maps").Items()));
    expectTracks(music["areas"], IdsOf(Shipped::Table("Areas")));
}

}  // namespace
}  // namespace Tessaril::Testing
