/*
 * Runs conversations with NPCs as a walk through named nodes. Show sends one node as a page and
 * keeps in the player's Visit whom he talks to and which options he was offered. OnChoose resolves
 * the client's index against that list, performs the option's action and shows the next node.
 * Conditions and actions are texts that Clause splits into a verb and a subject.
 */
#include "tools/standin/dialogue.h"

#include <algorithm>

#include "base/string_map.h"
#include "tools/standin/figures.h"
#include "tools/standin/quests.h"
#include "tools/standin/trade.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn::Dialogue {
namespace {

/// An action or a condition: "heal", "start_quest:q_first_steps".
struct Clause {
    // "start_quest:q_first_steps" has a verb of 11 characters, so the subject starts at 12. "heal"
    // has no colon and is all verb; the start, 5, is then cut to the length, 4, which gives an
    // empty subject, where substr(5) would throw.
    explicit Clause(std::string_view text)
        : Verb(text.substr(0, text.find(':'))), Subject(text.substr(std::min(Verb.size() + 1, text.size()))) {}

    // Must be declared before Subject, whose initializer reads its size. Both are views, so the
    // text has to outlive the clause.
    std::string_view Verb;
    std::string_view Subject;
};

bool Holds(const Player& player, Clause condition) {
    if (condition.Verb == "quest_available") return Quests::IsAvailable(player, condition.Subject);
    // An unknown verb counts as not fulfilled, which hides its option.
    return condition.Verb == "quest_ready" && Quests::IsReady(player, condition.Subject);
}

void Perform(Realm& realm, Player& player, const Npc& npc, Clause action) {
    if (action.Verb == "heal") Vitals::Restore(realm, player);
    if (action.Verb == "start_quest") Quests::Start(realm, player, action.Subject);
    if (action.Verb == "complete_quest") Quests::Complete(realm, player, action.Subject);
    if (action.Verb == "open_shop") Trade::ShowShop(realm, player, npc);
    if (action.Verb == "open_depot") Trade::ShowDepot(realm, player, npc);
    if (action.Verb == "open_travel") Trade::ShowRoutes(realm, player, npc);
    if (action.Verb == "open_premium_shop") Trade::ShowOffers(realm, player, npc);
}

void Close(const Realm& realm, Player& player, EntityId npcId) {
    // With no answers left, OnChoose rejects every index until another page is shown.
    player.Visit.Answers.clear();
    realm.Send(player, NpcMessages::DialogClosed(npcId));
}

void Show(const Realm& realm, Player& player, const Npc& npc, const std::string& nodeName) {
    const DialogNode* node = Lookup(npc.Kind->Dialog, nodeName);
    // A name that matches no node ends the conversation.
    if (node == nullptr) return Close(realm, player, npc.Id);

    NpcDialog page{npc.Id, npc.Kind->Name, npc.Kind->Sprite, node->Text};
    player.Visit.TalkingTo = npc.Id;
    player.Visit.Answers.clear();
    for (const DialogOption& option : node->Options) {
        if (option.Condition && !Holds(player, Clause(*option.Condition))) continue;
        page.Options.push_back(option.Text);
        // Filled in step with page.Options, so that the client's index fits both. If the second of
        // three options is hidden, index 1 means the third.
        player.Visit.Answers.push_back(&option);
    }
    realm.Send(player, NpcMessages::Dialog(page));
}

}  // namespace

void GreetNewcomer(const Realm& realm, Player& player) {
    if (!realm.Options.Greeting || !player.Newcomer) return;
    const auto choosable = [&player](const ClassDefinition& subclass) { return Figures::MayBecome(player, subclass); };
    // Returns while Newcomer is still set, so the greeting stays due for the call that Game makes
    // after the choice.
    if (std::ranges::any_of(realm.Tables.Classes, choosable)) return;

    player.Newcomer = false;
    for (const auto& [id, npc] : realm.Npcs) {
        if (npc.Kind->GreetsNewPlayersWith && Sees(player, npc))
            Show(realm, player, npc, *npc.Kind->GreetsNewPlayersWith);
    }
}

void OnTalk(Realm& realm, Player& player, PacketReader& r) {
    Show(realm, player, Trade::NpcInView(realm, player, NpcMessages::ReadTalk(r)), "start");
}

void OnChoose(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, index] = NpcMessages::ReadChoose(r);
    const Npc* npc = Lookup(realm.Npcs, npcId);
    const Visit& visit = player.Visit;
    // The NPC is dereferenced last: an index within Answers shows that a page was sent, and the
    // matching id that it was this NPC's.
    if (npcId != visit.TalkingTo || index >= visit.Answers.size() || !Sees(player, *npc))
        return Close(realm, player, npcId);

    const DialogOption& answer = *visit.Answers[index];
    // Runs before the next page is built, so that its conditions already see the result, such as a
    // quest just started.
    if (answer.Action) Perform(realm, player, *npc, Clause(*answer.Action));
    Show(realm, player, *npc, answer.Goto.value_or(""));
}

}  // namespace Tessaril::StandIn::Dialogue
