#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/string_map.h"
#include "client/kit/clip_cache.h"
#include "platform/audio/audio_source.h"

namespace Tessaril::Client {

/// The music side of `Sound`: which track belongs where, and the cross-fade from one to the next.
class MusicPlayer {
public:
    MusicPlayer();

    void WantTitle() { Want(_table.Title); }
    void WantWorld(std::string_view mapId, std::optional<std::string_view> areaId);

    void Step();
    void Reload();

private:
    struct Table {
        std::string Title = "title";
        std::string Default = "fields";
        StringMap<std::string> ByMap;
        StringMap<std::string> ByArea;
    };

    void LoadTable();
    void Want(const std::string& track);
    void StartTrack(const std::string& track);

    AudioSource& Rising() { return _sources[_rising]; }
    AudioSource& Falling() { return _sources[1 - _rising]; }

    Table _table;
    ClipCache _clips{"Audio/Music/"};
    std::array<AudioSource, 2> _sources;
    std::size_t _rising = 0;
    float _fade = 1;  ///< The rising source's share of the volume.
    std::string _track;
    std::optional<std::string> _wanted;
    float _wantedSince = 0;
};

}  // namespace Tessaril::Client
