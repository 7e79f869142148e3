#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "tests/assets/shipped_content.h"

namespace Tessaril::Testing {
namespace {

using namespace Base;
using Keys = std::vector<std::string>;

/// Preference keys and field ids that begin with the same word as some text key.
constexpr std::array<std::string_view, 8> NotTexts = {"support.body",        "support.reply", "support.subject",
                                                      "ui.battle.collapsed", "ui.battle.x",   "ui.battle.y",
                                                      "ui.minimap.zoom",     "world.last"};

std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

bool BeginsSomeKey(const Shipped::Texts& texts, std::string_view prefix) {
    const auto next = texts.lower_bound(prefix);
    return next != texts.end() && next->first.starts_with(prefix);
}

/// A dotted word whose first part some key has too, and that names no file or preference.
bool LooksLikeKey(const Shipped::Texts& texts, std::string_view literal) {
    const auto dot = literal.find('.');
    return dot != std::string_view::npos && BeginsSomeKey(texts, literal.substr(0, dot + 1)) &&
           literal.find_first_of(" /") == std::string_view::npos && !literal.ends_with(".json") &&
           !literal.ends_with(".png") && std::ranges::count(NotTexts, literal) == 0;
}

/// A whole key, or the beginning of keys that are completed at run time: "ui.stat.", "ui.guild.rank_",
/// "class.{0}.name", or a numbered series.
bool IsKnown(const Shipped::Texts& texts, std::string_view literal) {
    const std::string_view head = literal.substr(0, literal.find('{'));
    if (head != literal || head.ends_with('.') || head.ends_with('_')) return BeginsSomeKey(texts, head);
    return texts.contains(literal) || texts.contains(std::string(literal) + "1");
}

/// The string literals of a source file that are looked up, or look like keys, and have no text.
Keys MissingKeys(const Shipped::Texts& texts, std::string_view source) {
    Keys missing;
    for (const std::string_view line : Text::Split(source, '\n')) {
        if (Text::TrimStart(line).starts_with("//")) continue;
        // Every piece between two quotes is tried, so that an escaped quote cannot put the scan out of step.
        const auto pieces = Text::Split(line, '"');
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
            const bool isKey = pieces[i - 1].ends_with("L10n::T(") || LooksLikeKey(texts, pieces[i]);
            if (isKey && !IsKnown(texts, pieces[i])) missing.emplace_back(pieces[i]);
        }
    }
    return missing;
}

TEST(Locales, HoldTheSameKeysWithTheSamePlaceholders) {
    const auto english = Shipped::Locale("en");
    for (const auto& [key, text] : english) EXPECT_FALSE(Text::IsBlank(text)) << key << " is blank in en";

    for (const char* code : {"pt-BR", "es"}) {
        const auto translated = Shipped::Locale(code);
        for (const auto& [key, text] : english) EXPECT_TRUE(translated.contains(key)) << code << " lacks " << key;
        for (const auto& [key, text] : translated) {
            const auto original = english.find(key);
            if (original == english.end()) {
                ADD_FAILURE() << "en lacks " << key;
                continue;
            }
            EXPECT_FALSE(Text::IsBlank(text)) << key << " is blank in " << code;
            EXPECT_EQ(Placeholders(text), Placeholders(original->second)) << key << " in " << code;
        }
    }
}

TEST(Locales, TheScanTellsKeysFromOtherLiterals) {
    const Shipped::Texts texts = {{"ui.ok", ""}, {"ui.rank_vice", ""}, {"ui.stat.mana", ""}, {"ui.warn1", ""}};
    EXPECT_EQ(MissingKeys(texts, R"(
        Button("ui.ok"); Label("ui.stat." + name, "ui.rank_", "ui.warn{0}", "ui.warn");
        Prefs::Get("settings.music", "ui.minimap.zoom"); Load("ui.json");
        // As in "ui.example".
        Button('"', "ui.o"); Label("ui.slot." + name); L10n::T("iu.ok");
    )"),
              (Keys{"ui.o", "ui.slot.", "iu.ok"}));
}

TEST(Locales, HoldEveryKeyWrittenInTheCode) {
    const auto texts = Shipped::Locale("en");
    for (const char* folder : {"client", "tools/standin"}) {
        std::error_code absent;
        for (const auto& file : std::filesystem::recursive_directory_iterator(Shipped::SourcePath(folder), absent)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
            for (const std::string& key : MissingKeys(texts, Files::ReadText(file.path()))) {
                ADD_FAILURE() << file.path() << ": no text for " << key << " (if it is not one, add it to NotTexts)";
            }
        }
    }
}

}  // namespace
}  // namespace Tessaril::Testing
