/*
 * Reads the committed content straight from the source tree for the asset tests. Faults in it are
 * recorded as test failures instead of being thrown, so a test goes on and can report several at
 * once.
 */
#include "tests/assets/shipped_content.h"

#include <gtest/gtest.h>

#include "base/files.h"

namespace Tessaril::Testing::Shipped {

using namespace Base;

namespace {

std::string ContentPath(std::string_view path) {
    return Files::Join(SourcePath("assets/Content"), path);
}

}  // namespace

std::string SourcePath(std::string_view path) {
    return Files::Join(TESSARIL_SOURCE_DIR, path);
}

bool Has(std::string_view path) {
    return Files::Exists(ContentPath(path));
}

std::vector<std::string> FileNames(std::string_view folder) {
    return Files::List(ContentPath(folder));
}

Json Read(std::string_view path) {
    try {
        return Json::Parse(Files::ReadText(ContentPath(path) + ".json"));
    } catch (const std::exception& error) {
        // Parse and read errors both end here; the caller goes on with an empty value.
        ADD_FAILURE() << path << ": " << error.what();
        return {};
    }
}

std::vector<Json> Table(std::string_view folder) {
    std::vector<Json> entries;
    for (const std::string& file : FileNames(folder)) {
        // The extension is dropped because Read appends ".json" itself.
        for (const Json& entry : Read(Files::Join(folder, Files::Stem(file))).Items()) entries.push_back(entry);
    }
    // Without this an empty folder would let a test that loops over the entries pass with nothing
    // checked.
    EXPECT_FALSE(entries.empty()) << folder;
    return entries;
}

Texts Locale(std::string_view code) {
    const std::string folder = Files::Join("Locales", code);
    Texts texts;
    for (const std::string& file : FileNames(folder)) {
        for (const auto& [key, text] : Read(Files::Join(folder, Files::Stem(file))).Members()) {
            // `emplace` keeps the first text of a repeated key and returns false, which becomes
            // the failure.
            EXPECT_TRUE(texts.emplace(key, text.String()).second) << key << " is defined twice in " << code;
        }
    }
    EXPECT_FALSE(texts.empty()) << folder;
    return texts;
}

}  // namespace Tessaril::Testing::Shipped
