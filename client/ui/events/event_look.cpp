/*
 * Supplies the picture and the wordings of an event to whatever draws it. Pictures are cached by
 * name for the run, while each text is rebuilt on demand in a static buffer. `Countdown` puts the
 * result of `Duration` into its own text, which works because the two have separate buffers.
 */
#include "client/ui/events/event_look.h"

#include "base/date_time.h"
#include "base/number_format.h"
#include "base/string_map.h"
#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::EventLook {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

struct Art {
    StringMap<Texture> ByName;
};

}  // namespace

const Texture& ArtOf(std::string_view name) {
    StringMap<Texture>& art = RunState<Art>().ByName;
    if (const Texture* known = Lookup(art, name)) return *known;

    // An empty name skips the content store.
    Texture picture = name.empty() ? Texture() : ContentStore::Texture(Text::Concat("EventArt/", name));
    if (picture) picture.SetFiltering(Filter::Bilinear);
    // A picture that was not found is stored as well, as an empty texture, so that drawing each
    // frame does not search for it again.
    return art.emplace(name, std::move(picture)).first->second;
}

std::string_view TextOf(std::string_view key) {
    // Cut twice: the key before the lookup, and the resulting text after it.
    return UiSkin::Showable(L10n::T(UiSkin::Showable(key)));
}

// Each unit is rounded down: 93,784 seconds give 1 day and 2 hours, and the remaining minutes are
// dropped. Under an hour, 59 seconds or a negative value gives 1 minute.
std::string_view Duration(std::int64_t seconds) {
    static Text::Buffer text;
    if (seconds >= Day) return text.Fill(L10n::T("ui.event.days"), seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour) return text.Fill(L10n::T("ui.event.hours"), seconds / Hour, seconds % Hour / Minute);
    return text.Fill(L10n::T("ui.event.minutes"), std::max<std::int64_t>(1, seconds / Minute));
}

std::string_view Countdown(const EventView& event, std::int64_t now) {
    static Text::Buffer text;
    const bool ending = event.Open && now < event.End;
    // The subtraction saturates, so extreme times in an event cannot overflow.
    return text.Fill(L10n::T(ending ? "ui.event.ends_in" : "ui.event.starts_in"),
                     Duration(SaturatingSubtract(ending ? event.End : event.Start, now)));
}

std::string_view Countdown(const EventView& event) {
    return Countdown(event, DateTime::UtcNow().UnixSeconds());
}

bool HasBonus(const EventView& event) {
    // A value of 1 means no bonus; the small allowance keeps float rounding from showing one.
    return event.XpBonus > 1.001f || event.DropBonus > 1.001f;
}

std::string_view Bonus(const EventView& event) {
    static Text::Buffer text;
    return text.Fill(L10n::T("ui.event.bonus"), Number::Trimmed(event.XpBonus, 1), Number::Trimmed(event.DropBonus, 1));
}

}  // namespace Tessaril::Client::EventLook
