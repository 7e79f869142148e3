#pragma once

#include <map>
#include <string>

#include "tools/standin/routing.h"

namespace Tessaril::StandIn {

/// The version check, and the files that a test has published.
class ContentService {
public:
    explicit ContentService(Router& router);

    /// Without a `hash`, under the digest of the bytes.
    void Publish(std::string_view path, std::string_view bytes, std::string_view hash);
    void Unpublish(std::string_view path) { _files.erase(std::string(path)); }

private:
    struct File {
        std::string Bytes;
        std::string Hash;
    };

    JsonObject Version(const Call& call) const;
    JsonObject Manifest(const Call& call) const;
    JsonObject Listing() const;
    std::string ContentVersion() const;

    std::map<std::string, File> _files;
    bool _everPublished = false;
};

}  // namespace Tessaril::StandIn
