/*
 * Registers the functions that the content store is to run on a reload; none of them runs here.
 * The texts are loaded again in the current locale, and the sheets and catalogues are registered
 * with their clearing functions.
 */
#include "client/app/content_reload.h"

#include "client/content/content_store.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/content/npc_catalog.h"
#include "client/content/spell_catalog.h"
#include "client/kit/skin_icons.h"
#include "client/kit/sound.h"
#include "client/world/entities/effect_catalog.h"
#include "client/world/entities/entity_view.h"

namespace Tessaril::Client {

void InstallContentReloadSteps() {
    const auto reloadTexts = [] { L10n::Load(std::string(L10n::Locale())); };
    ContentStore::SetReloadSteps({reloadTexts, ItemCatalog::Clear, SpellCatalog::Clear, NpcCatalog::Clear,
                                  EffectCatalog::Clear, EntityView::ClearSheets, UiSkin::ClearItemArt, Sound::Reload});
}

}  // namespace Tessaril::Client
