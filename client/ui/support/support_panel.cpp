/*
 * Keeps the state of the support window and runs its requests as coroutines. A request notes
 * `_generation` before it waits and gives up afterwards if `Close` has raised it, so a late answer
 * cannot touch a window that was closed or opened anew. `LoadTicket` also compares `_askedId`,
 * because the player may have moved on to another ticket. `_sending` lets one submission run at a
 * time, and a successful one goes on to reload what it changed.
 */
#include "client/ui/support/support_panel.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "client/content/l10n.h"
#include "client/kit/text_input.h"
#include "platform/gui/text_fields.h"
#include "shared/rules/support_rules.h"

namespace Tessaril::Client {
namespace {

/// The categories in which a picture usually helps.
constexpr std::string_view ShotByDefault[] = {"bug", "crash", "stuck", "quest", "translation"};

constexpr int TooManyRequests = 429;

const std::string& ErrorText(const ApiResult& result) {
    const bool explained = result.Body.IsObject() && !result.Body["error"].IsNull();
    // An explanation from the service wins: status 429 gets the general text about too many
    // requests only when the body has no "error".
    return L10n::T(result.Status == TooManyRequests && !explained ? "support.rate_limited" : result.ErrorKey());
}

/// Empty for a message that can be sent.
std::string MessageError(std::string_view message) {
    if (SupportRules::IsValidMessage(message)) return {};
    return L10n::T("ui.support.error.message", SupportRules::MessageMinLength);
}

}  // namespace

void SupportPanel::Show(const LoginApi& api, std::optional<std::int64_t> characterId, LoginApi::SupportContext context,
                        SupportScreenshot shot) {
    // Comes before the new picture is stored, since it also clears both attachment flags left from
    // the last opening.
    ReleaseShot();
    _api = api;
    _characterId = characterId;
    _context = std::move(context);
    _shot = std::move(shot);
    Open = true;
    _confirmClose = _categoryOpen = false;
    // Has to come after `_api` is set, because `LoadList` returns at once without it.
    ShowList();
}

void SupportPanel::Back() {
    if (_categoryOpen) {
        _categoryOpen = false;
    } else if (_confirmClose) {
        _confirmClose = false;
    } else if (_sending) {
        // While something is being sent, Back can still shut an overlay but does not leave the
        // view. Otherwise an open question in a ticket takes three steps: the question, the list,
        // the window.
        return;
    } else if (_view == View::List) {
        Close();
    } else {
        ReleaseKeyboards();
        ShowList();
    }
}

void SupportPanel::Close() {
    // A closed panel may still hold a picture, which has to be released too.
    if (!Open && !_shot.Exists()) return;
    Open = false;
    ++_generation;
    _ticket.reset();
    // The requests that were running now return before they reach their own resets, so the flags
    // have to be cleared here.
    _loading = _sending = false;
    _confirmClose = _categoryOpen = false;
    ReleaseKeyboards();
    ReleaseShot();
}

void SupportPanel::Reset() {
    // Comes first, so that list and ticket answers still under way cannot refill what is emptied
    // below.
    Close();
    _api.reset();
    _tickets.clear();
    _category.reset();
    _subject.clear();
    _body.clear();
    _reply.clear();
    Unread = 0;
}

void SupportPanel::ReleaseKeyboards() {
    for (const std::string_view field : {SubjectField, BodyField, ReplyField}) TextInput::Release(field);
    Gui::ClearFocus();
}

void SupportPanel::ReleaseShot() {
    _shot = {};
    _attach = _replyAttach = false;
}

LoginApi::Screenshot SupportPanel::Attachment(bool wanted) const {
    if (!wanted || !_shot.Exists()) return std::nullopt;
    return ToBase64(_shot.Jpeg);
}

bool SupportPanel::AttachesByDefault() const {
    // `_category` is tested before it is used as an index; without a choice nothing is attached.
    return _shot.Exists() && _category && std::ranges::count(ShotByDefault, SupportRules::Categories()[*_category]) > 0;
}

void SupportPanel::ShowList() {
    _view = View::List;
    // With no ticket asked for, the answer to a ticket request still under way is dropped.
    _askedId.reset();
    _error.clear();
    _requests.Start(LoadList());
}

void SupportPanel::StartNew() {
    _view = View::New;
    _error.clear();
    _attach = AttachesByDefault();
}

void SupportPanel::ChooseCategory(std::size_t category) {
    _category = category;
    // Sets the tick anew for the chosen category, even if the player had changed it by hand.
    _attach = AttachesByDefault();
    _categoryOpen = false;
}

void SupportPanel::OpenTicket(std::int64_t id) {
    // Must precede the request: `LoadTicket` does nothing for an id other than `_askedId`.
    ShowTicket(id);
    _error.clear();
    _replyAttach = false;
    _requests.Start(LoadTicket(id));
}

void SupportPanel::ShowTicket(std::int64_t id) {
    _view = View::Ticket;
    _askedId = id;
    _ticket.reset();
    // A reply begun for one ticket must not be sent to the next.
    _reply.clear();
}

void SupportPanel::MarkRead(std::int64_t id) {
    for (SupportTicket& entry : _tickets) {
        // `exchange` returns the old mark, so a ticket lowers the count once, however often it is
        // loaded. The count stops at zero: 3 becomes 2, and 0 stays 0.
        if (entry.Id == id && std::exchange(entry.Unread, false)) Unread = std::max(1, Unread) - 1;
    }
}

void SupportPanel::ReplyArrived(std::int64_t ticketId) {
    if (!Open) return;
    // `_ticket` is not emptied for this reload, so the conversation stays in sight until the
    // answer comes.
    if (_view == View::Ticket && _ticket && _ticket->Id == ticketId) _requests.Start(LoadTicket(ticketId));
    if (_view == View::List && !_loading) _requests.Start(LoadList());
}

bool SupportPanel::Accept(const ApiResult& result) {
    if (!result.Ok()) _error = ErrorText(result);
    return result.Ok();
}

// The client is taken by value, so the coroutine has its own copy while it waits. This works
// without `Show` and does not look at `_generation`.
Task<std::optional<int>> SupportPanel::PollUnread(LoginApi api) {
    const ApiResult result = co_await api.SupportUnread();
    if (!result.Ok() || !result.Body.IsObject()) co_return std::nullopt;
    Unread = result.Body["count"].Int();
    co_return Unread;
}

Task<> SupportPanel::LoadList() {
    if (!_api) co_return;
    const unsigned generation = _generation;
    _loading = true;
    const ApiResult result = co_await _api->SupportTickets();
    // This must come before `_loading` is cleared: after a close and a new `Show`, the flag
    // belongs to the newer request.
    if (generation != _generation) co_return;

    _loading = false;
    if (!Accept(result)) co_return;
    _tickets = ReadTickets(result.Body);
    // Counted from the fresh list, which replaces whatever `PollUnread` or `MarkRead` had left.
    Unread = static_cast<int>(std::ranges::count_if(_tickets, &SupportTicket::Unread));
}

Task<> SupportPanel::LoadTicket(std::int64_t id) {
    if (!_api || id != _askedId) co_return;
    const unsigned generation = _generation;
    _loading = true;
    const ApiResult result = co_await _api->SupportTicket(id);
    // If ticket 7 is asked for and then 9, the answer about 7 ends here and leaves `_loading` set
    // for 9.
    if (generation != _generation || id != _askedId) co_return;

    _loading = false;
    if (!Accept(result)) co_return;
    // A successful status with an unusable body is shown as a network error.
    if (!result.Body.IsObject()) {
        _error = L10n::T(ApiResult::NetworkErrorKey);
        co_return;
    }
    _ticket = ReadTicket(result.Body);
    // Follows the new messages, whose number may equal the old one, so the bubble heights have to
    // be forgotten.
    _conversation.ScrollToEnd();
    MarkRead(id);
}

// Reports the first obstacle in the order category, subject, message.
std::string SupportPanel::DraftError() const {
    if (!_category) return L10n::T("ui.support.error.category");
    if (!SupportRules::IsValidSubject(_subject)) {
        return L10n::T("ui.support.error.subject", SupportRules::SubjectMinLength);
    }
    return MessageError(_body);
}

Task<> SupportPanel::SendNew() {
    if (!_api || _sending) co_return;
    _error = DraftError();
    if (!_category || !_error.empty()) co_return;

    const unsigned generation = _generation;
    _sending = true;
    ReleaseKeyboards();
    // Kept in a local, because it is needed again after the wait to tell whether the picture went
    // out.
    const LoginApi::Screenshot screenshot = Attachment(_attach);
    const Task<ApiResult> request =
        _api->CreateSupportTicket(SupportRules::Categories()[*_category], Text::Trim(_subject), Text::Trim(_body),
                                  _characterId, _context, screenshot);
    const ApiResult result = co_await request;
    if (generation != _generation) co_return;

    _sending = false;
    // A failure returns before the draft is cleared, so the player can send it again.
    if (!Accept(result)) co_return;
    // A picture that was sent is not offered again; one that was left out stays for a later
    // message.
    if (screenshot) ReleaseShot();
    _category.reset();
    _subject.clear();
    _body.clear();
    _attach = false;
    const std::optional<std::int64_t> id = ReadTicket(result.Body).Id;
    if (Toast) Toast(L10n::T("ui.support.sent", id ? Text::Concat(*id) : ""));

    co_await LoadList();
    // `LoadList` waited as well, and the window may have been closed meanwhile, so the generation
    // is tested again.
    if (generation != _generation) co_return;
    if (!id) {
        _view = View::List;
        co_return;
    }
    // Only the view changes: the list's error, an open overlay and the reply's attachment stay as they were.
    ShowTicket(*id);
    co_await LoadTicket(*id);
}

Task<> SupportPanel::SendReply(std::int64_t id) {
    if (!_api || _sending) co_return;
    _error = MessageError(_reply);
    if (!_error.empty()) co_return;

    const unsigned generation = _generation;
    _sending = true;
    ReleaseKeyboards();
    const LoginApi::Screenshot screenshot = Attachment(_replyAttach);
    const std::string_view message = Text::Trim(_reply);
    const ApiResult result = co_await _api->ReplySupportTicket(id, message, screenshot);
    if (generation != _generation) co_return;

    _sending = false;
    // As with a new ticket, a failed reply stays in the field.
    if (!Accept(result)) co_return;
    if (screenshot) ReleaseShot();
    _reply.clear();
    co_await LoadTicket(id);
}

Task<> SupportPanel::CloseTicket(std::int64_t id) {
    if (!_api || _sending) co_return;
    const unsigned generation = _generation;
    _sending = true;
    const ApiResult result = co_await _api->CloseSupportTicket(id);
    if (generation != _generation) co_return;

    // The question goes away even on failure, and the error line then tells why. On success the
    // reload fetches the ticket as the service now has it.
    _sending = _confirmClose = false;
    if (Accept(result)) co_await LoadTicket(id);
}

}  // namespace Tessaril::Client
