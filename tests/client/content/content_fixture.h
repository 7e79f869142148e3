#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/files.h"
#include "client/content/content_store.h"
#include "tests/base/temp_folder.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {

/// An app that has no content but what the test ships or downloads.
class ContentFixture : public testing::Test {
protected:
    void Ship(const std::string& path, std::string_view bytes) {
        Files::WriteAtomic(Shipped / ("Content/" + path), bytes);
    }

    static void Download(std::string_view path, std::string_view bytes) {
        Client::ContentStore::Store(path, AsBytes(bytes), "downloaded");
    }

    TempFolder Shipped;
    TestApp App{{.AssetFolder = Shipped.Path()}};
};

}  // namespace Tessaril::Testing
