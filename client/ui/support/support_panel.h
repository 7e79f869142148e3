#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "base/text_fill.h"
#include "client/services/login_api.h"
#include "client/ui/support/support_conversation.h"
#include "client/ui/support/support_screenshot.h"
#include "client/ui/support/support_ticket.h"
#include "platform/gui/style.h"

namespace Tessaril::Client {

/// The player's support tickets: their list, the form for a new one, and the conversation with the staff. It talks to
/// the account service, never to the game server.
class SupportPanel {
public:
    /// Set by `Show` and cleared by `Close`.
    bool Open = false;
    /// The number of tickets with replies that the player has not read.
    int Unread = 0;
    /// Shows a short notice; may be empty.
    std::function<void(std::string)> Toast;

    /// Opens on the list and loads it. `characterId` and `context` go with every new ticket.
    void Show(const LoginApi& api, std::optional<std::int64_t> characterId, LoginApi::SupportContext context,
              SupportScreenshot shot);
    /// Opens offline on sample tickets: "support_new" is the form, "support_ticket" a conversation, all else the list.
    void ShowPreview(std::string_view screen, SupportScreenshot shot);

    /// One step back, as Escape does: out of an overlay, to the list, and from there out of the window.
    void Back();
    /// Answers that are still to come are dropped. The draft of a new ticket is kept.
    void Close();
    /// Closes, and forgets all that belongs to the account.
    void Reset();

    /// Asks for `Unread`, open or not. None when the request fails; raises when the count is no number.
    Task<std::optional<int>> PollUnread(LoginApi api);
    /// Reloads what is shown, if the staff's reply to this ticket changes it.
    void ReplyArrived(std::int64_t ticketId);

    void Draw(float width, float height, const Gui::Style& button);

private:
    enum class View : std::uint8_t { List, New, Ticket };

    static constexpr std::string_view SubjectField = "support.subject";
    static constexpr std::string_view BodyField = "support.body";
    static constexpr std::string_view ReplyField = "support.reply";

    static void ReleaseKeyboards();
    void ReleaseShot();
    LoginApi::Screenshot Attachment(bool wanted) const;
    bool AttachesByDefault() const;

    void ShowList();
    void StartNew();
    void ChooseCategory(std::size_t category);
    void OpenTicket(std::int64_t id);
    /// Switches to the ticket, empty until `LoadTicket` brings it.
    void ShowTicket(std::int64_t id);
    void MarkRead(std::int64_t id);

    // The requests. Without an account client they do nothing.
    Task<> LoadList();
    Task<> LoadTicket(std::int64_t id);
    Task<> SendNew();
    Task<> SendReply(std::int64_t id);
    Task<> CloseTicket(std::int64_t id);
    /// Empty when the new ticket can be sent.
    std::string DraftError() const;
    /// Whether the request succeeded; when not, the error line says why.
    bool Accept(const ApiResult& result);

    // The views and their overlays, in support_views.cpp.
    void DrawList(Rect area, Rect footer, const Gui::Style& button);
    void DrawRow(Rect row, const SupportTicket& ticket);
    void DrawNew(Rect area, Rect footer, const Gui::Style& button);
    void DrawTicket(Rect area, Rect footer, const Gui::Style& button);
    void DrawReplyBox(Rect box, std::int64_t id, const Gui::Style& button);
    void DrawCategoryChooser(Rect window);
    void DrawConfirmClose(Rect window, const Gui::Style& button);
    void DrawSummaryLine(Rect rect, std::optional<std::int64_t> id, std::string_view category,
                         const std::optional<DateTime>& time);
    bool SendButton(Rect rect, const Gui::Style& button) const;

    View _view = View::List;
    std::optional<LoginApi> _api;
    std::optional<std::int64_t> _characterId;
    LoginApi::SupportContext _context;
    SupportScreenshot _shot;

    /// Raised by `Close`. An answer to a request of an earlier generation changes nothing.
    unsigned _generation = 0;
    bool _loading = false;
    bool _sending = false;
    std::string _error;

    std::vector<SupportTicket> _tickets;
    float _listScroll = 0;

    std::optional<std::size_t> _category;  // Into `SupportRules::Categories`.
    bool _categoryOpen = false;
    std::string _subject;
    std::string _body;
    bool _attach = false;

    /// The ticket that the player asked to see. A late answer about another must not take its place, or the reply
    /// would go to the wrong one.
    std::optional<std::int64_t> _askedId;
    std::optional<SupportTicket> _ticket;
    SupportConversation _conversation;
    std::string _reply;
    bool _replyAttach = false;
    bool _confirmClose = false;

    Text::Buffer _text;
    TaskScope _requests;
};

}  // namespace Tessaril::Client
