/*
 * Takes each server message about the world, decodes it and applies it to the parts it was given.
 * Handle picks the reader and handler by opcode; most handlers then find the entity by id and do
 * nothing if it is absent. The player is treated apart: its steps go through the Walker, which
 * predicts them, while other entities are moved directly. The inbox holds only references, so the
 * parts must outlive it.
 */
#include "client/world/world_inbox.h"

#include <algorithm>
#include <string>

#include "base/text_fill.h"
#include "client/content/l10n.h"

namespace Tessaril::Client {
namespace {

constexpr Color OwnDamageColor{1, 0.35f, 0.35f};
constexpr Color HealColor{0.4f, 1, 0.5f};

/// A word that rises from an entity, with its sound.
struct Callout {
    EffectKind Kind;
    std::string_view TextKey;
    Color Tint;
    std::string_view Cue;
    float VolumeOfOthers;
};

// The last number is the volume for other entities; the player's own callout plays at 1. A kind
// without a row here shows nothing.
constexpr Callout Callouts[] = {
    {EffectKind::LevelUp, "ui.game.level_up", {1, 0.85f, 0.2f}, "level_up", 0.5f},
    {EffectKind::Block, "ui.game.block", {0.85f, 0.9f, 1}, "block", 1},
    {EffectKind::Barrier, "ui.game.barrier", {0.45f, 0.75f, 1}, "barrier", 1},
    {EffectKind::Dodge, "ui.game.dodge", {0.55f, 1, 0.6f}, "dodge", 1},
};

void SetHealth(EntityView& entity, int percent, int hp, int maxHp) {
    entity.HealthPercent = percent;
    entity.Hp = hp;
    entity.MaxHp = maxHp;
}

}  // namespace

// Rounding up keeps a sliver of health visible: 1 of 300 gives 1, not 0. The conversion to float
// comes before the multiplication, so a large `hp` cannot overflow an int.
int Percent(int hp, int maxHp) {
    return maxHp < 1 ? 0 : CeilToInt(static_cast<float>(hp) * 100 / static_cast<float>(maxHp));
}

// Each reader runs as the argument of its handler, so it has finished or thrown before the handler
// starts.
void WorldInbox::Handle(BodyView body) {
    PacketReader r(body);
    switch (r.Opcode()) {
        case Opcode::EntitySpawn: return OnSpawn(WorldMessages::ReadEntitySpawn(r));
        case Opcode::EntityDespawn: return OnDespawn(WorldMessages::ReadEntityDespawn(r));
        case Opcode::EntityMove: return OnMove(WorldMessages::ReadEntityMove(r));
        case Opcode::MoveResult: return OnMoveResult(WorldMessages::ReadMoveResult(r));
        case Opcode::EntityMark: return OnMark(PvpMessages::ReadEntityMark(r));
        case Opcode::Damage: return OnDamage(CombatMessages::ReadDamage(r));
        case Opcode::Heal: return OnHeal(CombatMessages::ReadHeal(r));
        case Opcode::Effect: return OnEffect(CombatMessages::ReadEffect(r));
        case Opcode::SpellEffect: return _world.Spells.ShowSpell(SpellMessages::ReadSpellEffect(r));
        case Opcode::AttackEffect: return _world.Spells.ShowAttack(CombatMessages::ReadAttackEffect(r));
        case Opcode::CorpseSpawn: return OnCorpseSpawn(LootMessages::ReadCorpseSpawn(r));
        case Opcode::CorpseDespawn: return _world.State.Corpses.Destroy(LootMessages::ReadCorpseDespawn(r));
        default: return;
    }
}

// A spawn for an id already in the table is an update of that entity. The player is always found
// here, since WorldView::CreateOn spawns it before messages are handled; hence the `false` for new
// entities.
void WorldInbox::OnSpawn(const EntitySnapshot& snapshot) {
    EntityView* entity = _world.State.Entities.Find(snapshot.Id);
    if (!entity) {
        _world.State.Spawn(snapshot, false);
        return;
    }

    const bool isSelf = _world.State.IsSelf(*entity);
    entity->Mount = snapshot.Mount;
    entity->GuildTag = snapshot.GuildTag;
    entity->Skull = snapshot.Skull;
    if (entity->SpriteId != snapshot.Sprite) entity->SetSprite(snapshot.Sprite, isSelf);
    // A snapshot without a maximum leaves the known health alone.
    if (snapshot.MaxHp >= 1) SetHealth(*entity, snapshot.HealthPercent, snapshot.Hp, snapshot.MaxHp);

    // The player is ahead of the server by the steps in flight, and stays where the prediction has them.
    if (isSelf) {
        _world.Walker.SetSpeed(snapshot.TilesPerSecond);
    } else {
        entity->Snap(snapshot.Position, snapshot.Direction);
    }
}

void WorldInbox::OnDespawn(std::int64_t id) {
    // The player must stay in the table, because `Self` points at it and is used without a null
    // check.
    if (id != _world.State.Self->Id) _world.State.Entities.Destroy(id);
}

void WorldInbox::OnMove(const EntityMovePayload& move) {
    if (move.Id == _world.State.Self->Id) {
        _world.Walker.MovedByServer(move.To, move.Direction, move.DurationMs);
    } else if (EntityView* entity = _world.State.Entities.Find(move.Id)) {
        entity->MoveTo(move.To, move.Direction, move.DurationMs);
    }
}

void WorldInbox::OnMoveResult(const MoveResultPayload& result) {
    _world.Walker.Reconcile(result.Sequence, result.Accepted, result.Position);
}

void WorldInbox::OnMark(const EntityMarkPayload& mark) {
    if (EntityView* entity = _world.State.Entities.Find(mark.Id)) entity->Skull = mark.Skull;
}

void WorldInbox::OnDamage(const DamagePayload& damage) {
    // The fight is noted before the lookup, so it counts even when the target is not in the table.
    _world.Fight.NoteFight(damage.SourceId, damage.TargetId);
    EntityView* target = _world.State.Entities.Find(damage.TargetId);
    if (!target) return;

    const bool isSelf = _world.State.IsSelf(*target);
    SetHealth(*target, Percent(damage.Hp, damage.MaxHp), damage.Hp, damage.MaxHp);
    _world.Floating.AddFloating(target->WorldPosition(), Text::Concat(std::max(0, damage.Amount)),
                                isSelf ? OwnDamageColor : Colors::White);
    const std::string_view hit = isSelf ? "hit_self" : "hit";
    // An amount below 1 is a miss for anyone: -3 floats as "0" and plays "miss".
    _world.State.PlaySound(damage.Amount < 1 ? "miss" : hit, *target);
}

void WorldInbox::OnHeal(const HealPayload& heal) {
    EntityView* entity = _world.State.Entities.Find(heal.TargetId);
    if (!entity) return;

    SetHealth(*entity, Percent(heal.Hp, heal.MaxHp), heal.Hp, heal.MaxHp);
    // The health of others changes without a number; only the player sees "+" and the amount, and
    // only when it is above 0.
    if (_world.State.IsSelf(*entity) && heal.Amount > 0) {
        _world.Floating.AddFloating(entity->WorldPosition(), Text::Concat("+", heal.Amount), HealColor);
    }
}

void WorldInbox::OnEffect(const EffectPayload& effect) {
    EntityView* entity = _world.State.Entities.Find(effect.EntityId);
    if (!entity) return;

    if (effect.Kind == EffectKind::Death) {
        OnDeath(*entity);
    } else if (const auto* callout = std::ranges::find(Callouts, effect.Kind, &Callout::Kind);
               callout != std::end(Callouts)) {
        _world.Floating.AddFloating(entity->WorldPosition(), L10n::T(callout->TextKey), callout->Tint);
        _world.State.PlaySound(callout->Cue, *entity, _world.State.IsSelf(*entity) ? 1 : callout->VolumeOfOthers);
    }
}

void WorldInbox::OnDeath(EntityView& entity) {
    const bool isSelf = _world.State.IsSelf(entity);
    // The entity stays in the table after death; a despawn message removes it. Until then the
    // percentage of 0 marks it, and Targeting is told to let go of it.
    entity.HealthPercent = 0;
    _world.Targeting.Forget(entity);
    if (isSelf) _world.SelfDied.Raise();
    _world.State.PlaySound(isSelf ? "death_self" : "death_monster", entity);
}

void WorldInbox::OnCorpseSpawn(const CorpseSnapshot& snapshot) {
    // For a known corpse only the loot flag is refreshed, so a repeated message does not create a
    // second view.
    if (CorpseView* corpse = _world.State.Corpses.Find(snapshot.Id)) {
        corpse->SetLoot(snapshot.HasLoot);
    } else {
        _world.State.Corpses.Add(CorpseView::Create(snapshot, _world.State.Root));
    }
}

}  // namespace Tessaril::Client
