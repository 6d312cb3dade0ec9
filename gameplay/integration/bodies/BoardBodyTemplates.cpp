#include "gameplay/integration/bodies/BoardBodyTemplates.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "gameplay/integration/bodies/BodyDrawOrder.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/obstacles/collectors/Cover_Collector.h"
#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"
#include "match3/obstacles/collectors/Gen4_Match2_22.h"
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect2_22.h"
#include "match3/pieces/chips/SimpleChipIconReferencer.h"
#include "match3/presentation/effects/DiscoTrailEffect.h"
#include "match3/presentation/effects/EffectBody.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "match3/presentation/effects/FlyEffect.h"
#include "match3/presentation/effects/LinedExplosionEffect.h"
#include "match3/presentation/slots/BoardSlotsBody.h"
#include "match3/presentation/slots/BorderRenderer.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/presentation/tutorial/TutorialMaskRenderer.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/json/Json.h"
#include "platform/render/Renderers.h"
#include "platform/render/TextMesh.h"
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
// The dark of a tutorial's mask: the board shows through it, dimmed.
constexpr platform::Color BodyMaskColour{0.0f, 0.0f, 0.0f, 0.65f};
constexpr platform::Color BodyFlashColour{1.0f, 1.0f, 0.9f, 0.6f};
constexpr float BodyRimWidth = 0.09f;
// A cell's own tile leaves a margin of the background around it, so the board reads as one
// rounded sheet with its cells on it.
constexpr float BodyCellTileShare = 0.8f;
// An arrow takes this share of its cell.
constexpr float BodyArrowShare = 0.4f;
// A disco trail's spark is smaller than a piece.
constexpr float BodySparkShare = 0.4f;

// Keys of the records whose names are bodies played in place: what is left of a piece, its
// lost layer, its score. Other effect names (flights of power-ups, the boosters' usage, a
// collector's intake) belong to kinds that drive their bodies themselves and keep their own
// fallback while no body of theirs exists.
constexpr const char* BodyBurstKeys[] = {"DestroyingEffectName",  "LayerDownEffectPrefabName",
                                         "ScoreEffectPrefabName", "JumpingExplosionEffectPrefabName",
                                         "HitEffectPrefabName",   "DiscoEffectPrefabName",
                                         "DiscoChipEffectName",   "DiscoDiscoAnimationEffectPrefabName"};
// Effects the board names in its own code rather than in a record: the swap's trail and the
// shelf's jar breaking.
constexpr const char* BodyCodeEffects[] = {"ChipSwipe", m3::Groupblock_Divided::HitParticle};
// Flights: a goal item's to the top bar, and a thrown piece's from its generator to its cell
// (the records' own and those the generators name in code).
constexpr const char* BodyFlightKeys[] = {"FlyingEffectPrefabName", "CollectingEffectName"};
// The seeking pieces' flights: the propeller's own and the one its combination with a power-up
// hands it (a combination of propellers names its flights as its node effect).
constexpr const char* BodySeekerKeys[] = {"JumpingEffectPrefabName", "PaperPlaneBoosterMixEffectPrefabName"};
constexpr const char* BodyTrailKeys[] = {"DiscoTrailEffectName"};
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

// The most rows a shipped curtain hangs over; its stone is the same at every height.
constexpr int32_t BodyCurtainRows = 9;
constexpr float BodyStoneShare = 0.6f;

// The curtain's piece: its look rolls up row by row into the last row; the main piece hangs the
// chain stone, which shows the goal item's picture (by colour id, the chips' icons) and its
// count, and takes the goal's items.
void AddCurtain(platform::GameObject& root, platform::GameObject& look, const dh::SimpleChipData* chips) {
    root.addComponent<m3::Cover_CollectorSlotContentBody>().MoveObject = &look.transform();
    auto& holder = root.addComponent<m3::Cover_CollectorBodyHolder>();
    auto& items = root.createChild("CollectItems");
    items.setActive(false);
    holder.collectItems = &items.transform();
    // The stone's template waits, switched off, under the body; the main piece hangs a copy.
    auto& stone = root.createChild("ChainStone");
    stone.setActive(false);
    auto& chain = stone.addComponent<m3::Cover_CollectorChainBodyHolder>();
    chain.chainStoneSpriteRenderer = &AddSprite(stone.createChild("Stone"), "ChipIcon", BodyPieceSize * BodyStoneShare,
                                                BoardBodyTemplates::EffectOrder);
    chain.chainCollectText = &stone.createChild("Count").addComponent<platform::TextMesh>();
    auto& animator = stone.addComponent<platform::Animator>();
    for (const char* trigger : BodyCollectorTriggers) animator.addTrigger(trigger);
    animator.addTrigger("_OnClick");
    chain.animator = &animator;
    if (chips)
        for (size_t id = 0; id < chips->Icons.size(); ++id) {
            platform::Sprite shown;
            shown.name = chips->Icons[id];
            shown.size = platform::Vector2(BodyPieceSize * BodyStoneShare, BodyPieceSize * BodyStoneShare);
            chain.curtainChainStoneSpriteDictionary[static_cast<int32_t>(id)] = shown;
        }
    for (int32_t rows = 0; rows <= BodyCurtainRows; ++rows) holder.curtainChainDictionary[rows] = &stone;
}

void DefineContent(platform::Prefabs& prefabs, const std::string& name, const std::string& sprite,
                   const dh::SimpleChipData* chip, bool collector, const dh::SimpleChipData* curtainChips,
                   bool curtain) {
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
        if (curtain) AddCurtain(root, icon, curtainChips);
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

// Gives the effect body the logic of `Util`, played on `suitable`.
template <class Util, class Suitable>
void AddLogic(platform::GameObject& root, m3::EffectBody& body, Suitable* suitable) {
    auto& util = root.addComponent<Util>();
    util.suitables.emplace_back(suitable);
    body._effectBodyUtils.emplace_back(&util);
}

// The first sprite of the tree, depth first, inactive parts too: what
// getComponentInChildren<SpriteRenderer>(true) finds. The class is final, so an exact type test
// answers as a cast would.
platform::SpriteRenderer* FirstSpriteOf(const platform::GameObject& object) {
    static_assert(std::is_final_v<platform::SpriteRenderer>, "the exact type test finds no subclass");
    for (size_t i = 0; i < object.componentCount(); ++i) {
        platform::Component& component = object.component(i);
        if (typeid(component) == typeid(platform::SpriteRenderer) && !component.isDestroying())
            return static_cast<platform::SpriteRenderer*>(&component);
    }
    for (size_t i = 0; i < object.childCount(); ++i)
        if (auto* found = FirstSpriteOf(object.child(i))) return found;
    return nullptr;
}

// The flash a burst fades: the one its body of class `Body` names, the body sitting where its
// template put it among the object's components (`bodySlot`); failing that, the first sprite of
// the tree. Found so, a frame of the clip asks one exact type instead of searching the tree.
template <class Body>
platform::SpriteRenderer* BurstSpriteOf(const platform::GameObject& object, size_t bodySlot) {
    if (bodySlot < object.componentCount()) {
        platform::Component& component = object.component(bodySlot);
        if (typeid(component) == typeid(Body)) {
            auto* flash = static_cast<Body&>(component).flash.get();
            if (flash && !flash->isDestroying()) return flash;
        }
    }
    return FirstSpriteOf(object);
}

// The "Start" clip grows the burst and fades its flash; the effect ends with the clip.
template <class Body>
std::shared_ptr<const platform::AnimationClip> BurstClip(size_t bodySlot,
                                                         float seconds = BoardBodyTemplates::EffectSeconds) {
    auto clip = std::make_shared<platform::AnimationClip>("Start", seconds);
    clip->sampler = [seconds, bodySlot](platform::GameObject* target, float time) {
        if (!target) return;
        const float t = std::clamp(time / seconds, 0.0f, 1.0f);
        const float scale = 1.0f + BodyEffectGrowth * t;
        target->transform().setLocalScale({scale, scale, scale});
        if (auto* sprite = BurstSpriteOf<Body>(*target, bodySlot)) sprite->color.a = BodyFlashColour.a * (1.0f - t);
    };
    return clip;
}

// Where the component just added sits among the object's components.
size_t LastSlotOf(const platform::GameObject& object) { return object.componentCount() - 1; }

void DefineEffect(platform::Prefabs& prefabs, const std::string& name, bool flies) {
    prefabs.define(name, [&](platform::GameObject& root) {
        auto& body = root.addComponent<m3::EffectBody>();
        const size_t bodySlot = LastSlotOf(root);
        // No effect ships a picture of its own: it shows as a light flash over its cell.
        auto& look = AddSprite(root.createChild("Look"), BoardBodyTemplates::SlotSprite, BodyPieceSize,
                               BoardBodyTemplates::EffectOrder);
        look.color = BodyFlashColour;
        body.flash = &look;
        if (flies) {
            auto& info = root.addComponent<m3::TransitionEffectInfo>();
            info.speed = {BodyFlightSpeed, BodyFlightSpeed};
            AddLogic<m3::TransitionEffectBodyUtil>(root, body, &info);
            return;
        }
        auto& animator = root.addComponent<m3::ContentAnimator>();
        animator.clips.push_back({"Start", false, BurstClip<m3::EffectBody>(bodySlot)});
        AddLogic<m3::AnimationEffectBodyUtil>(root, body, &animator);
    });
}

// The flash every effect shows, the size of a piece unless told.
platform::SpriteRenderer& AddFlash(platform::GameObject& object, float size = BodyPieceSize) {
    auto& look = AddSprite(object, BoardBodyTemplates::SlotSprite, size, BoardBodyTemplates::EffectOrder);
    look.color = BodyFlashColour;
    return look;
}

// A seeking flight: the flight logic flies it along its curve to the target its piece holds,
// blending the take-off and landing poses on its animator.
void DefineSeeker(platform::Prefabs& prefabs, const std::string& name) {
    prefabs.define(name, [](platform::GameObject& root) {
        auto& body = root.addComponent<m3::EffectBody>();
        AddFlash(root.createChild("Look"));
        auto& info = root.addComponent<m3::FlyEffectInfo>();
        auto& animator = root.addComponent<platform::Animator>();
        animator.addParameter(m3::FlyEffectLogic::TakeOffLandingTransitionFloat,
                              platform::AnimatorControllerParameterType::Float);
        info.Animator = &animator;
        AddLogic<m3::FlyEffectBodyUtil>(root, body, &info);
    });
}

// A disco's trail: its spark flies to the piece in its flight's time, and the flash over the
// disco fades over the same time.
void DefineTrail(platform::Prefabs& prefabs, const std::string& name) {
    prefabs.define(name, [](platform::GameObject& root) {
        auto& body = root.addComponent<m3::DiscoTrailEffect>();
        const size_t bodySlot = LastSlotOf(root);
        auto& spark = root.createChild("Spark");
        body.flash = &AddFlash(spark, BodyPieceSize * BodySparkShare);
        body.tweenMoveTransform = &spark.transform();
        auto& animator = root.addComponent<m3::ContentAnimator>();
        animator.clips.push_back(
            {"Start", false, BurstClip<m3::DiscoTrailEffect>(bodySlot, m3::DiscoTrailEffect::duration)});
        AddLogic<m3::AnimationEffectBodyUtil>(root, body, &animator);
    });
}

// A line combination's effect: one wave, copied for each further line of the blast, drawn over
// the line's cells.
void DefineLines(platform::Prefabs& prefabs, const std::string& name) {
    prefabs.define(name, [](platform::GameObject& root) {
        auto& body = root.addComponent<m3::EffectBody>();
        auto& waves = root.addComponent<m3::LinedExplosionEffect>();
        auto& wave = root.createChild("Wave");
        waves.rightWave = &wave.addComponent<m3::ContentAnimator>();
        wave.addComponent<platform::MeshRenderer>().sortingOrder = BoardBodyTemplates::EffectOrder;
        wave.addComponent<m3::SlotRenderer>().m_Color = BodyFlashColour;
        AddLogic<m3::LinedExplosionEffectBodyUtil>(root, body, &waves);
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
        for (const char* key : BodySeekerKeys)
            for (const auto& name : Collected(stored, key)) names.seekers.insert(name);
        for (const char* key : BodyTrailKeys)
            for (const auto& name : Collected(stored, key)) names.trails.insert(name);
        // The generator's throw, and the propellers' combination's flights.
        if (const auto* generator = dynamic_cast<const dh::P_Gen3_Match2Data*>(record.get());
            generator && IsBodyName(generator->NodeEffectPrefabName))
            names.flights.insert(generator->NodeEffectPrefabName);
        if (const auto* swarm = dynamic_cast<const dh::JumpingMixData*>(record.get())) {
            if (IsBodyName(swarm->NodeEffectPrefabName)) names.seekers.insert(swarm->NodeEffectPrefabName);
            // The combination's own burst where the two propellers met.
            if (IsBodyName(swarm->EffectPrefabName)) names.effects.insert(swarm->EffectPrefabName);
        }
        // The two bombs' combination's big burst where they met.
        if (const auto* bombs = dynamic_cast<const dh::BombBombMixData*>(record.get());
            bombs && IsBodyName(bombs->EffectPrefabName))
            names.effects.insert(bombs->EffectPrefabName);
        if (const auto* cross = dynamic_cast<const dh::LineExplosionMixData*>(record.get());
            cross && IsBodyName(cross->EffectPrefabName))
            names.lines.insert(cross->EffectPrefabName);
    }
    for (const char* particle : ChipParticles) names.effects.insert(particle);
    for (const char* effect : BodyCodeEffects) names.effects.insert(effect);
    for (int32_t colour = 0; colour < BodyJarColours; ++colour)
        names.effects.insert(m3::C_Match3::GetLayerEffect(colour));
    for (const char* flight : BodyCodeFlights) names.flights.insert(flight);
    // A name is one kind of body: a piece's own body first, then the cells, then the effects
    // with logic of their own (seeking flights, trails, line waves), then what flies, then the
    // bursts.
    names.contents.erase(names.slots);
    std::set<std::string> taken = names.contents;
    taken.insert(names.slots);
    for (auto* set : {&names.seekers, &names.trails, &names.lines, &names.flights, &names.effects}) {
        std::erase_if(*set, [&](const std::string& name) { return taken.contains(name); });
        taken.insert(set->begin(), set->end());
    }
    return names;
}

BoardBodyNames BoardBodyTemplates::Define(platform::Prefabs& prefabs, const m3::GameplayPrefabsContainer& container) {
    const BoardBodyNames names = Collect(container);
    // The sprite of a body is that of the first record showing it: most bodies carry their
    // record's id as their name, a few are shared.
    std::vector<std::pair<std::string, std::string>> spriteOf;
    // The chips' icons, by colour id, for the pictures of goal items.
    const dh::SimpleChipData* chipIcons = nullptr;
    for (const auto& entry : container.GetLevelContentsData())
        if (auto* simple = dynamic_cast<const dh::SimpleChipData*>(entry.second.get());
            simple && !simple->Icons.empty() && !chipIcons)
            chipIcons = simple;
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
        bool curtain = false;
        for (const auto& [id, data] : container.GetLevelContentsData()) {
            if (!data || data->BodyPrefabName != name) continue;
            collector = collector || dynamic_cast<const dh::E_Collector_22Data*>(data.get()) ||
                        dynamic_cast<const dh::E_Collector_21Data*>(data.get());
            curtain = curtain || dynamic_cast<const dh::Cover_CollectorData*>(data.get());
            if (auto* simple = dynamic_cast<const dh::SimpleChipData*>(data.get()); simple && !simple->Icons.empty())
                icons = icons ? icons : simple;
        }
        DefineContent(prefabs, name, sprite, icons, collector, chipIcons, curtain);
    }
    for (const auto& name : names.effects) DefineEffect(prefabs, name, false);
    for (const auto& name : names.flights) DefineEffect(prefabs, name, true);
    for (const auto& name : names.seekers) DefineSeeker(prefabs, name);
    for (const auto& name : names.trails) DefineTrail(prefabs, name);
    for (const auto& name : names.lines) DefineLines(prefabs, name);
    if (!names.slots.empty()) DefineSlots(prefabs, names.slots);
    DefineMoveHint(prefabs, MoveHintBorder);
    DefineTutorialMask(prefabs, TutorialMask);
    return names;
}

void BoardBodyTemplates::DefineTutorialMask(platform::Prefabs& prefabs, const std::string& name) {
    prefabs.define(name, [](platform::GameObject& root) {
        root.addComponent<m3::SpaceObject>();
        auto& maskObject = root.createChild("Mask");
        maskObject.addComponent<platform::MeshRenderer>();
        auto& mask = maskObject.addComponent<m3::TutorialMaskRenderer>();
        // The shape puts its own order on the renderer at each rebuild.
        mask.sorting.order = TutorialMaskOrder;
        mask.m_Color = BodyMaskColour;
        mask.m_OuterCornerRadius = BodyCornerRadius;
        mask.m_InnerCornerRadius = BodyCornerRadius;
    });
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
