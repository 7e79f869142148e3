#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/string_map.h"
#include "client/content/content_store.h"

namespace Tessaril::Client {

/// The sounds of one content folder, each loaded once. A miss is remembered too.
class ClipCache {
public:
    /// `folder` ends in "/".
    explicit ClipCache(std::string folder) : _folder(std::move(folder)) {}

    const AudioClip& Get(std::string_view name) {
        if (const AudioClip* cached = Lookup(_clips, name)) return *cached;
        return _clips.emplace(name, ContentStore::Audio(_folder + std::string(name))).first->second;
    }

    void Clear() { _clips.clear(); }

private:
    std::string _folder;
    StringMap<AudioClip> _clips;
};

}  // namespace Tessaril::Client
