#pragma once

#include <optional>

#include "client/ui/character/character_panel.h"
#include "client/ui/character/hotbar.h"
#include "client/ui/character/inventory_panel.h"
#include "client/ui/character/spell_book_panel.h"
#include "client/ui/chat/chat_panel.h"
#include "client/ui/collection/collection_panel.h"
#include "client/ui/events/event_panel.h"
#include "client/ui/hud/buff_bar.h"
#include "client/ui/hud/tutorial.h"
#include "client/ui/quests/dialog_panel.h"
#include "client/ui/quests/quest_journal.h"
#include "client/ui/quests/quest_tracker.h"
#include "client/ui/settings/settings_panel.h"
#include "client/ui/social/friends_panel.h"
#include "client/ui/social/guild_panel.h"
#include "client/ui/social/party_panel.h"
#include "client/ui/support/support_panel.h"
#include "client/ui/trade/depot_panel.h"
#include "client/ui/trade/shop_panel.h"
#include "client/ui/trade/travel_panel.h"
#include "client/world/minimap/minimap_hud.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/loot_messages.h"

namespace Tessaril::Client {

/// Every window and panel of the game, one of each for the whole run.
struct Panels {
    EventPanel Events;
    SupportPanel Support;
    InventoryPanel Inventory;
    SettingsPanel Settings;
    CollectionPanel Collection;
    SpellBookPanel SpellBook;
    PartyPanel Party;
    FriendsPanel Friends;
    GuildPanel Guild;
    BuffBar Buffs;
    CharacterPanel Character;
    MinimapHud Minimap;
    DialogPanel Dialog;
    Client::Tutorial Tutorial;
    ShopPanel Shop;
    DepotPanel Depot;
    TravelPanel Travel;
    QuestTracker Quests;
    QuestJournal Journal;
    Client::Hotbar Hotbar;
    ChatPanel Chat;

    // The dialogues that the heads-up display draws itself.
    bool MenuOpen = false;
    bool DevOpen = false;
    bool ConfirmAggressive = false;
    std::optional<CorpseContentsPayload> Loot;  ///< The opened corpse.
    bool SubclassLater = false;                 ///< The subclass choice waits for the next player info.

    /// Whether a window or dialogue is up, which disables the display and the world under it.
    bool AnyPanelOpen() const;

    /// Everything but the collection window. The server is told when a conversation ends.
    void CloseAllPanels(const SendFunction& send);

    /// On leaving the world: closes the windows and forgets the quests, chat, friends, guild, tickets and tutorial.
    void Reset();
};

}  // namespace Tessaril::Client
