/*
 * Turns the account service's event list into EventView values. Fetch asks through a LoginApi
 * without a token and turns away a bad status or a body that is not an array; Parse then reads
 * item by item. One faulty event costs the whole list, because its JsonError leaves Parse and is
 * caught only in Fetch.
 */
#include "client/services/events_feed.h"

#include <utility>

#include "base/log.h"
#include "client/services/login_api.h"

namespace Tessaril::Client::EventsFeed {
namespace {

EventView ReadEvent(const Json& event) {
    EventView view;
    view.Id = event["id"].String();
    view.NameKey = event["name"].String();
    view.DescriptionKey = event["description"].String();
    view.Art = event["art"].String();
    view.Start = event["start"].Int64();
    view.End = event["end"].Int64();
    view.Open = event["open"].Bool();
    view.AnnounceLogin = event["login"].Bool();
    view.AnnouncePopup = event["popup"].Bool();
    // Without a value, both bonuses read as 1 and the screen as the text of an empty JSON array.
    view.XpBonus = event["xp"].Float(1);
    view.DropBonus = event["drop"].Float(1);
    view.Screen = event["screen"].String("[]");
    view.Quests = event["quests"].Strings();
    return view;
}

}  // namespace

std::vector<EventView> Parse(const Json& list) {
    std::vector<EventView> events;
    for (const Json& event : list.Items()) {
        EventView view = ReadEvent(event.Required());
        if (!view.Id.empty()) events.push_back(std::move(view));
    }
    return events;
}

Task<std::optional<std::vector<EventView>>> Fetch(std::string loginUrl) {
    const LoginApi api(loginUrl);
    const ApiResult result = co_await api.Events();
    if (!result.Ok() || !result.Body.IsArray()) co_return std::nullopt;
    try {
        co_return Parse(result.Body);
    } catch (const JsonError& error) {
        Log::Warning("[Tessaril] Eventos indisponíveis: {}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace Tessaril::Client::EventsFeed
