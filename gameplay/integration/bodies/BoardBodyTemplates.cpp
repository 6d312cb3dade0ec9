#include "gameplay/integration/bodies/BoardBodyTemplates.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "gameplay/integration/bodies/BodyDrawOrder.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"
#include "match3/obstacles/collectors/Gen4_Match2_22.h"
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect2_22.h"
#include "match3/pieces/chips/SimpleChipIconReferencer.h"
#include "match3/presentation/effects/EffectBody.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "match3/presentation/slots/BoardSlotsBody.h"
#include "match3/presentation/slots/BorderRenderer.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/json/Json.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Prefabs.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;
namespace dh = ombrix::gameplay::match3::dataholders;

namespace {

// A piece sits a little inside its cell, so that neighbours read apart.
constexpr float BodyPieceShare = 0.86f;
constexpr float BodyPieceSize = m3::Slot::Offset * BodyPieceShare;
// An effect starts at the piece's size, grows by half and fades out.
constexpr float BodyEffectGrowth = 0.5f;
// A flying goal item crosses the screen in well under a second.
constexpr float BodyFlightSpeed = 14.0f;
// The cells' background and the rim around them.
constexpr platform::Color BodyCellsColour{0.16f, 0.22f, 0.40f, 1.0f};
constexpr platform::Color BodyRimColour{0.93f, 0.80f, 0.45f, 1.0f};
constexpr float BodyCornerRadius = 0.18f;
constexpr platform::Color BodyFlashColour{1.0f, 1.0f, 0.9f, 0.6f};
constexpr float BodyRimWidth = 0.09f;
// A cell's own tile leaves a margin of the background around it, so the board reads as one
// rounded sheet with its cells on it.
constexpr float BodyCellTileShare = 0.8f;
// An arrow takes this share of its cell.
constexpr float BodyArrowShare = 0.4f;

// Keys of the records whose names are bodies played in place: what is left of a piece, its
// lost layer, its score. Other effect names (flights of power-ups, the boosters' usage, a
// collector's intake) belong to kinds that drive their bodies themselves and keep their own
// fallback while no body of theirs exists.
constexpr const char* BodyBurstKeys[] = {"DestroyingEffectName", "LayerDownEffectPrefabName", "ScoreEffectPrefabName",
                                         "JumpingExplosionEffectPrefabName", "HitEffectPrefabName"};
// Effects the board names in its own code rather than in a record: the swap's trail and the
// shelf's jar breaking.
constexpr const char* BodyCodeEffects[] = {"ChipSwipe", m3::Groupblock_Divided::HitParticle};
// Flights: a goal item's to the top bar, and a thrown piece's from its generator to its cell
// (the records' own and those the generators name in code).
constexpr const char* BodyFlightKeys[] = {"FlyingEffectPrefabName"};
constexpr const char* BodyCodeFlights[] = {m3::Genx_Undercollect2_22::SheetEffect, m3::Gen4_Match2_22::ChocolateEffect,
                                           m3::Gen3_Linecollect_22::TeddyEffect};
// The jar layer's particle of each chip colour.
constexpr int32_t BodyJarColours = 6;
constexpr const char* BodyContentKey = "BodyPrefabName";
constexpr const char* BodySlotsKey = "SlotsBodyPrefabName";

bool IsBodyName(const std::string& name) { return !name.empty() && name != "NULL"; }

// Every string under `key` anywhere in the record's stored form.
void CollectKey(const platform::Json& node, const char* key, std::set<std::string>& out, int depth = 0) {
    // Records nest a handful of levels; anything deeper is no record of ours.
    constexpr int deepest = 16;
    if (depth > deepest) return;
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            if (name == key && value.is_string() && IsBodyName(value.get<std::string>()))
                out.insert(value.get<std::string>());
            else
                CollectKey(value, key, out, depth + 1);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectKey(value, key, out, depth + 1);
    }
}

std::set<std::string> Collected(const platform::Json& record, const char* key) {
    std::set<std::string> found;
    CollectKey(record, key, found);
    return found;
}

platform::SpriteRenderer& AddSprite(platform::GameObject& object, const std::string& name, float size, int order) {
    auto& sprite = object.addComponent<platform::SpriteRenderer>();
    sprite.sprite.name = name;
    sprite.sprite.size = platform::Vector2(size, size);
    sprite.sortingOrder = order;
    return sprite;
}

// The goal collectors' bodies take the triggers the collectors play on them: an item taken in,
// the drill's flight, the last blast.
constexpr const char* BodyCollectorTriggers[] = {"_Collect", "_Destroy", "_OnCollect", "_OnFly"};

void DefineContent(platform::Prefabs& prefabs, const std::string& name, const std::string& sprite,
                   const dh::SimpleChipData* chip, bool collector) {
    prefabs.define(name, [&](platform::GameObject& root) {
        root.addComponent<m3::SlotContentBody>();
        auto& icon = root.createChild("Icon");
        auto& order = root.addComponent<BodyDrawOrder>();
        order.look = &AddSprite(icon, sprite, BodyPieceSize, BoardBodyTemplates::PieceOrder);
        order.baseOrder = BoardBodyTemplates::PieceOrder;
        if (collector) {
            auto& animator = root.addComponent<platform::Animator>();
            for (const char* trigger : BodyCollectorTriggers) animator.addTrigger(trigger);
            // The two-by-two collector plays on its collector body's animator; its blast has no
            // clip to wait for.
            root.addComponent<m3::CollectorSlotContentBody>().SetAnimator(&animator);
        }
        if (!chip) return;
        // A chip shows the icon of its colour, and bounces as its icon.
        icon.addComponent<m3::SimpleChipIconReferencer>();
        auto& repaint = icon.addComponent<m3::SetSpriteRepaint>();
        for (size_t id = 0; id < chip->Icons.size(); ++id) {
            platform::Sprite shown;
            shown.name = chip->Icons[id];
            shown.size = platform::Vector2(BodyPieceSize, BodyPieceSize);
            repaint.sprites.push_back({static_cast<int32_t>(id), shown});
        }
    });
}

// The "Start" clip grows the burst and fades it; the effect ends with the clip.
std::shared_ptr<const platform::AnimationClip> BurstClip() {
    auto clip = std::make_shared<platform::AnimationClip>("Start", BoardBodyTemplates::EffectSeconds);
    clip->sampler = [](platform::GameObject* target, float time) {
        if (!target) return;
        const float t = std::clamp(time / BoardBodyTemplates::EffectSeconds, 0.0f, 1.0f);
        const float scale = 1.0f + BodyEffectGrowth * t;
        target->transform().setLocalScale({scale, scale, scale});
        if (auto* sprite = target->getComponentInChildren<platform::SpriteRenderer>(true))
            sprite->color.a = BodyFlashColour.a * (1.0f - t);
    };
    return clip;
}

void DefineEffect(platform::Prefabs& prefabs, const std::string& name, bool flies) {
    prefabs.define(name, [&](platform::GameObject& root) {
        auto& body = root.addComponent<m3::EffectBody>();
        // No effect ships a picture of its own: it shows as a light flash over its cell.
        AddSprite(root.createChild("Look"), BoardBodyTemplates::SlotSprite, BodyPieceSize,
                  BoardBodyTemplates::EffectOrder)
            .color = BodyFlashColour;
        if (flies) {
            auto& info = root.addComponent<m3::TransitionEffectInfo>();
            info.speed = {BodyFlightSpeed, BodyFlightSpeed};
            auto& util = root.addComponent<m3::TransitionEffectBodyUtil>();
            util.suitables.emplace_back(&info);
            body._effectBodyUtils.emplace_back(&util);
            return;
        }
        auto& animator = root.addComponent<m3::ContentAnimator>();
        animator.clips.push_back({"Start", false, BurstClip()});
        auto& util = root.addComponent<m3::AnimationEffectBodyUtil>();
        util.suitables.emplace_back(&animator);
        body._effectBodyUtils.emplace_back(&util);
    });
}

void DefineSlots(platform::Prefabs& prefabs, const std::string& name) {
    prefabs.define(name, [](platform::GameObject& root) {
        auto& body = root.addComponent<m3::BoardSlotsBody>();
        auto& cell = root.createChild("Slot");
        body.slotBackground = &AddSprite(cell, BoardBodyTemplates::SlotSprite, m3::Slot::Offset * BodyCellTileShare,
                                         BoardBodyTemplates::SlotsOrder + 2);
        auto& slotBody = cell.addComponent<m3::SlotBody>();
        // The arrow of a cell whose pieces fall another way than down: over the pieces, small,
        // moved along its own axis by its waves; hidden until its board's play shows it.
        auto& arrow = cell.createChild("Arrow");
        arrow.setActive(false);
        auto& hint = arrow.addComponent<m3::GravityHintUI>();
        auto& look = AddSprite(arrow.createChild("Look"), BoardBodyTemplates::GravityArrowSprite,
                               m3::Slot::Offset * BodyArrowShare, BoardBodyTemplates::ArrowOrder);
        hint.sprite = &look;
        hint.spriteTransform = &look.transform();
        slotBody.GravityHint = &hint;
        // The background under the cells' tiles, the rim under the background's edge.
        auto& tilesObject = root.createChild("Tiles");
        tilesObject.addComponent<platform::MeshRenderer>().sortingOrder = BoardBodyTemplates::SlotsOrder + 1;
        auto& tiles = tilesObject.addComponent<m3::SlotRenderer>();
        tiles.m_Color = BodyCellsColour;
        tiles.m_OuterCornerRadius = BodyCornerRadius;
        tiles.m_InnerCornerRadius = BodyCornerRadius;
        body.slotRenderer = &tiles;
        auto& rimObject = root.createChild("Frame");
        rimObject.addComponent<platform::MeshRenderer>().sortingOrder = BoardBodyTemplates::SlotsOrder;
        auto& rim = rimObject.addComponent<m3::BorderRenderer>();
        rim.m_Color = BodyRimColour;
        rim.m_BorderSize = BodyRimWidth;
        rim.m_OuterCornerSize = BodyRimWidth;
        rim.m_InnerCornerSize = BodyRimWidth;
        // A strip along every open side; the corners stay those of the rounded background.
        rim.parts = {{m3::PartType::Side, m3::Side::Null, {0, 0, 1, 1}}};
        rim.OnValidate();
        body.borderRenderer = &rim;
    });
}

}  // namespace

BoardBodyNames BoardBodyTemplates::Collect(const m3::GameplayPrefabsContainer& container) {
    BoardBodyNames names;
    for (const auto& [id, record] : container.GetLevelContentsData()) {
        if (!record) continue;
        platform::Json stored;
        record->WriteJson(stored);
        for (const auto& name : Collected(stored, BodyContentKey)) names.contents.insert(name);
        for (const auto& name : Collected(stored, BodySlotsKey))
            if (names.slots.empty()) names.slots = name;
        for (const char* key : BodyBurstKeys)
            for (const auto& name : Collected(stored, key)) names.effects.insert(name);
        for (const char* key : BodyFlightKeys)
            for (const auto& name : Collected(stored, key)) names.flights.insert(name);
        // The generator's throw; the propeller's flight, also a node effect of a combination, is
        // timed by the propeller itself and has no body of its own.
        if (const auto* generator = dynamic_cast<const dh::P_Gen3_Match2Data*>(record.get());
            generator && IsBodyName(generator->NodeEffectPrefabName))
            names.flights.insert(generator->NodeEffectPrefabName);
    }
    for (const char* particle : ChipParticles) names.effects.insert(particle);
    for (const char* effect : BodyCodeEffects) names.effects.insert(effect);
    for (int32_t colour = 0; colour < BodyJarColours; ++colour)
        names.effects.insert(m3::C_Match3::GetLayerEffect(colour));
    for (const char* flight : BodyCodeFlights) names.flights.insert(flight);
    // A name is one kind of body: a piece's own body first, then the cells, then what flies.
    for (auto* set : {&names.effects, &names.flights}) {
        std::erase_if(*set,
                      [&](const std::string& name) { return names.contents.contains(name) || name == names.slots; });
    }
    std::erase_if(names.effects, [&](const std::string& name) { return names.flights.contains(name); });
    names.contents.erase(names.slots);
    return names;
}

BoardBodyNames BoardBodyTemplates::Define(platform::Prefabs& prefabs, const m3::GameplayPrefabsContainer& container) {
    const BoardBodyNames names = Collect(container);
    // The sprite of a body is that of the first record showing it: most bodies carry their
    // record's id as their name, a few are shared.
    std::vector<std::pair<std::string, std::string>> spriteOf;
    for (const auto& entry : container.GetLevelContentsData()) {
        // Named, not bound as a structured pair: clang 14 refuses a lambda that captures one.
        const auto& id = entry.first;
        const auto& record = entry.second;
        if (!record || !IsBodyName(record->BodyPrefabName)) continue;
        if (std::none_of(spriteOf.begin(), spriteOf.end(),
                         [&](const auto& row) { return row.first == record->BodyPrefabName; }))
            spriteOf.emplace_back(record->BodyPrefabName, record->ID.empty() ? id : record->ID);
    }
    for (const auto& name : names.contents) {
        const auto found =
            std::find_if(spriteOf.begin(), spriteOf.end(), [&](const auto& row) { return row.first == name; });
        const std::string sprite = found != spriteOf.end() ? found->second : name;
        const dh::SimpleChipData* icons = nullptr;
        bool collector = false;
        for (const auto& [id, data] : container.GetLevelContentsData()) {
            if (!data || data->BodyPrefabName != name) continue;
            collector = collector || dynamic_cast<const dh::E_Collector_22Data*>(data.get()) ||
                        dynamic_cast<const dh::E_Collector_21Data*>(data.get());
            if (auto* simple = dynamic_cast<const dh::SimpleChipData*>(data.get()); simple && !simple->Icons.empty())
                icons = icons ? icons : simple;
        }
        DefineContent(prefabs, name, sprite, icons, collector);
    }
    for (const auto& name : names.effects) DefineEffect(prefabs, name, false);
    for (const auto& name : names.flights) DefineEffect(prefabs, name, true);
    if (!names.slots.empty()) DefineSlots(prefabs, names.slots);
    DefineMoveHint(prefabs, MoveHintBorder);
    return names;
}

void BoardBodyTemplates::DefineMoveHint(platform::Prefabs& prefabs, const std::string& name) {
    // A thin bar as wide as a cell, just above its top edge.
    constexpr float barHeight = 0.08f;
    prefabs.define(name, [&](platform::GameObject& root) {
        root.addComponent<m3::MoveHintUI>();
        auto& bar = AddSprite(root.createChild("Bar"), name, m3::Slot::Offset, EffectOrder);
        bar.sprite.size = platform::Vector2(m3::Slot::Offset, barHeight);
        bar.color = BodyRimColour;
        bar.gameObject().transform().setLocalPosition({0.0f, m3::Slot::Offset * 0.5f, 0.0f});
    });
}

}  // namespace ombrix::gameplay::integration
