/*
 * Serves published files over HTTP, with a manifest of their hashes and sizes and a version
 * computed from that listing. Nothing is cached: each request works from the files as they are, so
 * publishing or removing one shows in the next answer.
 */
#include "tools/standin/content_service.h"

#include "base/encoding.h"
#include "base/string_map.h"
#include "base/text_fill.h"
#include "shared/protocol/messages.h"

namespace Tessaril::StandIn {
namespace {

constexpr std::string_view FilesPath = "/client/content/files/";

}  // namespace

ContentService::ContentService(Router& router) {
    router.Add("GET /client/version", this, &ContentService::Version);
    router.Add("GET /client/content/manifest.json", this, &ContentService::Manifest);
    router.Add(Text::Concat("GET ", FilesPath, "**"), [this](const Call& call) {
        const File* file = Lookup(_files, call.Request.Path.substr(FilesPath.size()));
        Expect(file != nullptr, 404, "");
        return file->Bytes;
    });
}

void ContentService::Publish(std::string_view path, std::string_view bytes, std::string_view hash) {
    // A given hash is kept as it is, even when it does not match the bytes.
    _files[std::string(path)] = {std::string(bytes), hash.empty() ? Sha256Hex(AsBytes(bytes)) : std::string(hash)};
    // Stays set when files are removed, so a service emptied again still reports the digest of its
    // empty listing.
    _everPublished = true;
}

JsonObject ContentService::Version(const Call& /*call*/) const {
    return JsonObject().Set("protocol", Messages::ProtocolVersion).Set("content", ContentVersion());
}

JsonObject ContentService::Manifest(const Call& /*call*/) const {
    return JsonObject().Set("version", ContentVersion()).Set("files", Listing());
}

JsonObject ContentService::Listing() const {
    JsonObject listing;
    for (const auto& [path, file] : _files) {
        listing.Set(path, JsonObject().Set("hash", file.Hash).Set("size", file.Bytes.size()));
    }
    return listing;
}

std::string ContentService::ContentVersion() const {
    // Covers paths, hashes and sizes, so a change in one of them gives a new version.
    return _everPublished ? Sha256Hex(AsBytes(Listing().Serialize())) : "";
}

}  // namespace Tessaril::StandIn
