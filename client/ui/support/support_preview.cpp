/*
 * Fills the support panel with made-up tickets in Portuguese, so that its views have something to
 * draw without asking the account service. ShowPreview puts three tickets in the list first, and
 * the screen name then decides whether the form for a new ticket or the first ticket's
 * conversation is shown instead. Times are counted back from the present, so the samples keep the
 * same age whenever they are shown.
 */
#include "client/ui/support/support_panel.h"

namespace Tessaril::Client {
namespace {

DateTime HoursAgo(double hours) {
    return DateTime::UtcNow().AddSeconds(-3600 * hours);
}

SupportTicket Sample(std::int64_t id, std::string category, std::string subject, std::string status,
                     double createdHoursAgo, double updatedHoursAgo) {
    return {.Id = id,
            .Category = std::move(category),
            .Subject = std::move(subject),
            .Status = std::move(status),
            .CreatedAt = HoursAgo(createdHoursAgo),
            .UpdatedAt = HoursAgo(updatedHoursAgo)};
}

std::vector<TicketMessage> SampleMessages() {
    using enum TicketMessage::Author;
    return {
        {.From = Player,
         .Body = "Entrei atrás do balcão do ferreiro e agora não consigo andar para nenhum lado.",
         .CreatedAt = HoursAgo(20),
         .HasScreenshot = true},
        {.From = System, .Body = "O chamado está em atendimento.", .CreatedAt = HoursAgo(5)},
        {.From = Admin,
         .Name = "Marina",
         .Body = "Levamos sua personagem de volta à praça e fechamos a passagem. Obrigada por avisar!",
         .CreatedAt = HoursAgo(1)},
    };
}

}  // namespace

void SupportPanel::ShowPreview(std::string_view screen, SupportScreenshot shot) {
    ReleaseShot();
    _shot = std::move(shot);
    _api.reset();
    Open = true;
    _view = View::List;
    _tickets = {Sample(12, "stuck", "Presa atrás do balcão do ferreiro", "answered", 20, 1),
                Sample(9, "payment", "Meu plano ainda não foi ativado", "in_progress", 50, 30),
                Sample(4, "translation", "Nome trocado em uma poção", "closed", 200, 150)};
    // Flag and counter are set by hand and must agree: one unread ticket, a count of 1.
    _tickets.front().Unread = true;
    Unread = 1;

    // Any other name leaves the list in view.
    if (screen == "support_new") {
        _view = View::New;
        _category = 0;
        _attach = _shot.Exists();
        _subject = "A porta do depósito não abre";
        _body = "Toco na porta do depósito e nada acontece. Começou hoje, depois que voltei de viagem.";
    } else if (screen == "support_ticket") {
        _view = View::Ticket;
        // A copy, so the messages added to it stay out of the list's entry.
        _ticket = _tickets.front();
        _ticket->Messages = SampleMessages();
        _reply.clear();
        _conversation.ScrollToEnd();
    }
}

}  // namespace Tessaril::Client
