/*
 * Turns the JSON of a manifest into its version, an ordered list of files and a map of their
 * sizes.
 */
#include "client/content/manifest.h"

#include <utility>

#include "base/json.h"

namespace Tessaril::Client {

Manifest Manifest::Parse(std::string_view json) {
    const Json document = Json::Parse(json);
    if (!document.IsObject()) document.Fail("um objeto");

    Manifest manifest;
    manifest.Version = document["version"].String();

    const Json files = document["files"];
    // A document without a "files" object gives an empty list, not an error.
    if (!files.IsObject()) return manifest;
    // The reader has already merged members of the same name.
    for (auto& [path, file] : files.Members()) {
        if (!file.IsObject()) file.Fail("um objeto");
        // Must precede the push, which moves `path` away.
        manifest.Sizes[path] = file["size"].Int64();
        manifest.Files.push_back({std::move(path), file["hash"].String()});
    }
    return manifest;
}

}  // namespace Tessaril::Client
