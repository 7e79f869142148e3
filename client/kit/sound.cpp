/*
 * Plays effect cues through a small pool of audio sources and passes music wishes on to the music
 * player. The free functions look up one Player component in the run's state and do nothing while
 * there is none, except that the listener can be set beforehand. Positional cues are first reduced
 * to a volume and then take the same path as plain ones. The buttons wrap the toolkit's own and
 * send their result through Clicked, which adds the cue.
 */
#include "client/kit/sound.h"

#include <array>

#include "base/numbers.h"
#include "base/random.h"
#include "base/string_map.h"
#include "client/kit/clip_cache.h"
#include "client/kit/game_settings.h"
#include "client/kit/multi_touch.h"
#include "client/kit/music_player.h"
#include "platform/app/run_state.h"
#include "platform/app/time.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/controls.h"
#include "platform/gui/draw.h"
#include "platform/scene/scene.h"

namespace Tessaril::Client::Sound {
namespace {

constexpr float Inaudible = 0.001f;
constexpr float RepeatSeconds = 0.05f;
constexpr float FarthestVolume = 0.25f;
constexpr float PositionalJitter = 0.06f;
constexpr float ClickJitter = 0.02f;

class Player : public Component {
public:
    MusicPlayer Music;

    void StepFrame() override { Music.Step(); }

    void Reload() {
        _clips.Clear();
        Music.Reload();
    }

    // The repeat limit is per id and ignores volume, so a quiet cue also holds back a louder one.
    // Refused calls do not extend the wait: with requests at 0, 30 and 60 ms, the first and third
    // play.
    void PlayClip(std::string_view id, float volume, float pitchJitter) {
        const float setting = GameSettings::SfxVolume();
        if (volume <= Inaudible || setting <= Inaudible) return;

        const float now = Time::Unscaled();
        const float* last = Lookup(_lastPlayed, id);
        if (last != nullptr && now - *last < RepeatSeconds) return;
        const AudioClip& clip = _clips.Get(id);
        if (!clip) return;
        // Noted only once the clip is known to exist, so a cue without one does not start the
        // wait.
        _lastPlayed[std::string(id)] = now;

        AudioSource& source = FreeSource();
        // Advance only after choosing, since FreeSource starts its search at this index. When all
        // sources are busy, this makes successive cues take over different ones.
        _next = (_next + 1) % _pool.size();
        source.SetPitch(1 + Random::Global().Range(-pitchJitter, pitchJitter));
        source.PlayOneShot(clip, Clamp01(setting * volume));
    }

private:
    /// When all are busy, the one whose turn it is.
    AudioSource& FreeSource() {
        // Searches once around the pool: from index 14 it tries 14, 15, 0, 1 and so on.
        for (std::size_t i = 0; i < _pool.size(); ++i) {
            AudioSource& source = _pool[(_next + i) % _pool.size()];
            if (!source.IsPlaying()) return source;
        }
        return _pool[_next];
    }

    ClipCache _clips{"Audio/Sfx/"};
    StringMap<float> _lastPlayed;
    std::array<AudioSource, 16> _pool;
    std::size_t _next = 0;
};

struct State {
    // The listener is kept beside the player, not in it, so it does not depend on Ensure having
    // run.
    Handle<Player> Instance;
    std::optional<Position> Listener;
};

Player* Instance() {
    return RunState<State>().Instance.Get();
}

}  // namespace

void Ensure() {
    if (Instance() == nullptr) RunState<State>().Instance = Scene::Create("Sound").Add<Player>();
}

void Reload() {
    if (Player* player = Instance()) player->Reload();
}

void Play(std::string_view id, float volume, float pitchJitter) {
    if (Player* player = Instance()) player->PlayClip(id, volume, pitchJitter);
}

void PlayAt(std::string_view id, Position where, float volume) {
    const std::optional<Position> listener = RunState<State>().Listener;
    if (!listener) return;
    // Another floor is endlessly far away.
    const int distance = listener->DistanceTo(where);
    if (distance >= HearingRange) return;
    // The cast keeps this from being an integer division, which would give 0 for every audible
    // distance. At 6 of 12 tiles nearness is 0.5, squared 0.25, and the volume factor 0.44. At 11
    // tiles it is still about 0.26, and at 12 the cue is dropped.
    const float nearness = 1 - static_cast<float>(distance) / HearingRange;
    Play(id, volume * Lerp(FarthestVolume, 1, nearness * nearness), PositionalJitter);
}

void SetListener(std::optional<Position> tile) {
    RunState<State>().Listener = tile;
}

void TitleMusic() {
    if (Player* player = Instance()) player->Music.WantTitle();
}

void WorldMusic(std::string_view mapId, std::optional<std::string_view> areaId) {
    if (Player* player = Instance()) player->Music.WantWorld(mapId, areaId);
}

bool Clicked(bool clicked) {
    if (clicked) Play("ui_click", 1, ClickJitter);
    return clicked;
}

bool Button(Rect rect, std::string_view text, const Gui::Style& style) {
    return Clicked(MultiTouch::Clicked(Gui::Button(rect, text, style), rect));
}

bool Button(Rect rect, const Texture& image, const Gui::Style& style) {
    // The button comes first, because the image has to be drawn over its background.
    const bool pressed = Sound::Button(rect, "", style);
    const Gui::Insets& padding = style.Padding;
    Gui::DrawTextureFit({rect.X + padding.Left, rect.Y + padding.Top, rect.Width - padding.Horizontal(),
                         rect.Height - padding.Vertical()},
                        image);
    return pressed;
}

bool Button(Rect rect) {
    return Clicked(MultiTouch::Clicked(Gui::Button(rect), rect));
}

bool LayoutButton(std::string_view text, const Gui::Style& style, Gui::Layout::Size size) {
    // The layout button must stay on the left of the &&: if it were skipped in some passes, the
    // automatic layout would lose an element.
    return Clicked(Gui::Layout::Button(text, style, size) && !MultiTouch::SuppressImgui());
}

}  // namespace Tessaril::Client::Sound
