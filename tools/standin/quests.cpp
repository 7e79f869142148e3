/*
 * Takes a player's quests from start to reward. `Start` copies a sample quest into the player's
 * own list, `CountKill` advances that copy and marks it ready, and `Complete` pays out and closes
 * it. The copy's `Ready` and `Completed` flags steer all of this.
 */
#include "tools/standin/quests.h"

#include <algorithm>

#include "base/numbers.h"
#include "tools/standin/items.h"
#include "tools/standin/samples.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn::Quests {

// A completed quest stays in the player's list, so it cannot be taken a second time.
bool IsAvailable(const Player& player, std::string_view id) {
    return FindById(Samples::Quests(), id) != nullptr && FindById(player.Quests, id) == nullptr;
}

bool IsReady(const Player& player, std::string_view id) {
    const QuestView* quest = FindById(player.Quests, id);
    return quest != nullptr && quest->Ready;
}

void Start(const Realm& realm, Player& player, std::string_view id) {
    if (!IsAvailable(player, id)) return;
    const QuestView& quest = player.Quests.emplace_back(*FindById(Samples::Quests(), id));
    realm.Send(player, ItemMessages::SystemMessage("quest.started", quest.NameKey));
}

void Complete(Realm& realm, Player& player, std::string_view id) {
    if (!IsReady(player, id)) return;
    QuestView& quest = *FindById(player.Quests, id);

    // Gold is handed over as an item like the others, with its amount clamped to what an `int` can
    // hold.
    std::vector<LootItem> rewards{Items::Plain(realm, Items::GoldId, Saturate<int>(quest.RewardGold))};
    for (const QuestRewardView& item : quest.RewardItems)
        rewards.push_back(Items::Plain(realm, item.ItemId, item.Quantity));
    Items::Give(realm, player, rewards);
    Vitals::GainExperience(realm, player, quest.RewardXp);
    // Cleared only after the rewards, so a failure while giving them leaves the quest ready. Once
    // cleared, a repeated call does nothing.
    quest.Ready = false;
    quest.Completed = true;
    realm.Send(player, ItemMessages::SystemMessage("quest.completed", quest.NameKey));
}

void CountKill(Player& player, const MonsterDefinition& monster) {
    for (QuestView& quest : player.Quests) {
        if (quest.Completed) continue;
        for (QuestStepView& step : quest.Steps) {
            // One kill counts for every unfinished step that names this monster, across all open
            // quests.
            if (step.Type == QuestStepType::Kill && step.Target == monster.Id && !step.Done()) ++step.Progress;
        }
        // `all_of` is true for an empty list, so a quest without steps becomes ready at the first
        // kill.
        quest.Ready = std::ranges::all_of(quest.Steps, &QuestStepView::Done);
    }
}

}  // namespace Tessaril::StandIn::Quests
