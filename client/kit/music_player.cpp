/*
 * Chooses the music for the title or a place and cross-fades between two looping sources. The
 * `Want` methods only record a wish; `Step`, called regularly, starts the wished track once it has
 * settled and moves the volumes. `_rising` tells which source is fading in, and `_fade` is its
 * share.
 */
#include "client/kit/music_player.h"

#include <stdexcept>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "client/kit/game_settings.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr std::string_view TablePath = "Audio/music";

constexpr float MusicBase = 0.55f;
constexpr float FadeSeconds = 2.5f;

/// Keeps a walk along the border of two areas from changing the track at every step.
constexpr float SettleSeconds = 1.2f;

void ReadTrack(const Json& json, std::string& track) {
    if (json.IsString()) track = json.String();
}

/// A place whose track is not text is passed over; the others still count.
void ReadTracks(const Json& json, StringMap<std::string>& tracks) {
    if (!json.IsObject()) return;
    for (const auto& [place, track] : json.Members()) {
        if (track.IsString()) tracks[place] = track.String();
    }
}

}  // namespace

MusicPlayer::MusicPlayer() {
    for (AudioSource& source : _sources) {
        source.Loop = true;
        source.SetVolume(0);
    }
    LoadTable();
}

// Title and default are not reset, so they keep their last values if the new table does not name
// them.
void MusicPlayer::Reload() {
    _clips.Clear();
    _table.ByMap.clear();
    _table.ByArea.clear();
    LoadTable();
}

void MusicPlayer::LoadTable() {
    try {
        const std::optional<std::string> text = ContentStore::Text(TablePath);
        if (!text) return;
        const Json json = Json::Parse(*text).Required();
        // Filled as a copy, so an exception on the way leaves `_table` untouched.
        Table table = _table;
        ReadTrack(json["title"], table.Title);
        ReadTrack(json["default"], table.Default);
        ReadTracks(json["maps"], table.ByMap);
        ReadTracks(json["areas"], table.ByArea);
        _table = std::move(table);
    } catch (const std::runtime_error& error) {
        Log::Warning("[Tessaril] Tabela de músicas ignorada ({}): {}", TablePath, error.what());
    }
}

void MusicPlayer::WantWorld(std::string_view mapId, std::optional<std::string_view> areaId) {
    // The map's own track wins over the area's, and the default comes last.
    const std::string* track = Lookup(_table.ByMap, mapId);
    if (track == nullptr && areaId) track = Lookup(_table.ByArea, *areaId);
    Want(track != nullptr ? *track : _table.Default);
}

void MusicPlayer::Want(const std::string& track) {
    // Repeating a wish must not renew `_wantedSince`, or a call in every frame would keep the
    // track from ever settling.
    if (track == _wanted) return;
    _wanted = track;
    _wantedSince = Time::Unscaled();
}

void MusicPlayer::Step() {
    // The first track has nothing to replace and starts without waiting.
    if (_wanted && *_wanted != _track && (_track.empty() || Time::Unscaled() - _wantedSince >= SettleSeconds)) {
        StartTrack(*_wanted);
    }

    _fade = MoveTowards(_fade, 1, Time::UnscaledDelta() / FadeSeconds);
    // At a setting of 0.8 the full volume is 0.44; with `_fade` at 0.25 the sources get 0.11 and
    // 0.33.
    const float volume = GameSettings::MusicVolume() * MusicBase;
    Rising().SetVolume(volume * _fade);
    Falling().SetVolume(volume * (1 - _fade));
    if (_fade >= 1) Falling().Stop();
}

void MusicPlayer::StartTrack(const std::string& track) {
    _track = track;
    const AudioClip& clip = _clips.Get(track);
    // `_track` is already set, so `Step` does not ask again when two names give equal clips.
    if (Rising().Clip == clip && Rising().IsPlaying()) return;

    Falling().Clip = clip;
    Falling().Play();
    // The two swap roles at the volumes they have reached.
    _rising = 1 - _rising;
    // After a finished fade, 1 becomes 0: the new clip starts silent and the old one keeps its
    // full volume.
    _fade = 1 - _fade;
}

}  // namespace Tessaril::Client
