#include "match3/rules/spawning/ChipGenerators.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/dataholders/SlotContentData.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "match3/rules/spawning/ChipGeneratorCharge.h"
#include "match3/rules/spawning/ChipLimiter.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::gameplay::match3 {

namespace {

ContentInfo ChipRecord(ItemColorInfo color) {
    ColoredVariable variable;
    variable.info = color;
    ContentInfoData data;
    data.referenceID = "Chip";
    data.variablesData.push_back(variable.SaveData());
    ContentInfo info;
    info.LoadData(data);
    return info;
}

// The storage holds its prototypes for the whole session: a look at one needs no share of it.
const LevelContent* PrototypeOf(const ContentInfo& info) {
    const auto* found = LevelContent::storage().items().tryGet(info.ID());
    return found ? found->get() : nullptr;
}

}  // namespace

// ---- base ----

void ChipGeneratorBase::BorrowMakersFromGameplay() {
    const auto context = this->context();
    if (!context || (GameplayItemCreator && GameplayPrefabsContainer)) return;
    if (const auto gameplay = context->Get<LevelGameplay>()) {
        if (!GameplayItemCreator) GameplayItemCreator = gameplay->GameplayItemCreator;
        if (!GameplayPrefabsContainer) GameplayPrefabsContainer = gameplay->GameplayPrefabsContainer;
    }
}

void ChipGeneratorBase::OnAddToSpace(Space& joined) {
    ChipGenerator::OnAddToSpace(joined);
    const auto context = this->context();
    if (!context) return;
    colorSettings = LevelColorSettings::Of(*context);
    BorrowMakersFromGameplay();
    const auto physics = context->GetAll<IChipGenerationPhysic>();
    physic = physics.empty() ? nullptr : physics.front();
    const auto controllers = context->GetAll<ChipGeneratorController>();
    if (!controllers.empty()) {
        controller = controllers.front();
        controllers.front()->Join(std::static_pointer_cast<ChipGeneratorBase>(shared_from_this()));
    }
}

void ChipGeneratorBase::OnRemoveFromSpace(Space& left) {
    ChipGenerator::OnRemoveFromSpace(left);
    if (const auto owner = controller.lock()) owner->Leave(*this);
}

void ChipGeneratorBase::OnChangeSlot() {
    ChipGenerator::OnChangeSlot();
    const auto board = field.lock();
    const auto cell = currentSlot();
    if (!board || !cell) return;
    // Keyed by place: a generator's draws depend only on the board's seed and where it stands.
    const std::string key = fmt::format("Generator_({}, {})", cell->coordinate.X(), cell->coordinate.Y());
    SetRandom(board->random().NewRandom(key));
}

bool ChipGeneratorBase::IsActual() const {
    const auto cell = currentSlot();
    if (!enabled() || !cell || !cell->enabled()) return false;
    // A cell is shared from one owner only, so sharing its owner is being that cell: the falls of
    // the neighbours are matched without taking a share of each.
    for (const auto& [side, near] : cell->nearSlot) {
        const auto neighbour = near.lock();
        if (!neighbour) continue;
        bool leadsHere = false;
        for (const auto& [fallSide, target] : neighbour->falling)
            if (!target.owner_before(cell) && !cell.owner_before(target)) {
                leadsHere = true;
                break;
            }
        if (!leadsHere) continue;
        const auto [blocked, type] = neighbour->IsBlocked();
        if (blocked && type == BlockingType::Obstacle) return false;
    }
    return true;
}

bool ChipGeneratorBase::IsEmpty() const {
    const auto* module = slotModule();
    if (!module) return true;
    return !module->AnySlot([](const Slot& cell) { return cell.HasBaseContent<Chip>() || cell.IsBlocked().first; });
}

bool ChipGeneratorBase::StillFull() const {
    const Slot* held = currentCell();
    return held != nullptr && held == filledCell_ && held->boardVersion() == filledVersion_ &&
           held->changedAt() <= filledAt_;
}

bool ChipGeneratorBase::IsReadyToGenerate() const { return !StillFull() && IsReadyToGenerateAnew(); }

bool ChipGeneratorBase::IsReadyToGenerateAnew() const {
    // The cell is read without a share of it: the controller asks every generator on most frames.
    const Slot* held = currentCell();
    filledCell_ = nullptr;
    const bool ready = IsEmpty() && held && !held->Locked;
    if (!ready) KeepFilled(held);
    return ready;
}

void ChipGeneratorBase::KeepFilled(const Slot* cell) const {
    // Only a chip is kept: a block in the cell dies, and a lock comes and goes, without a stamp.
    const BoardVersion* version = cell ? cell->boardVersion() : nullptr;
    if (version == nullptr || !cell->IsAlive() || !cell->HasBaseContent<Chip>()) return;
    filledCell_ = cell;
    filledVersion_ = version;
    filledAt_ = version->contents();
}

std::optional<ContentInfo> ChipGeneratorBase::GetNext() {
    // The first charge of the cell hands out its queue; an empty one leaves the cell as it answers.
    ChipGeneratorCharge* charge = nullptr;
    if (const Slot* cell = currentCell())
        cell->VisitAllContent<SlotModifier>([&charge](SlotModifier& modifier) {
            charge = dynamic_cast<ChipGeneratorCharge*>(&modifier);
            return charge == nullptr;
        });
    if (charge != nullptr) {
        const auto held = charge->shared_from_this();
        if (auto queued = charge->GetNext()) return queued;
    }
    return GetNextChipInfo();
}

platform::Vector2 ChipGeneratorBase::GetPositionOffset() const {
    const auto cell = currentSlot();
    if (!cell || cell->falling.empty()) return {0.0f, 0.0f};
    switch (cell->falling.begin()->first) {
        case Side::Right: return {-GRAVITY_OFFSET, 0.0f};
        case Side::Left: return {GRAVITY_OFFSET, 0.0f};
        case Side::Top:
        case Side::TopRight:
        case Side::TopLeft: return {0.0f, -GRAVITY_OFFSET};
        case Side::Bottom:
        case Side::BottomRight:
        case Side::BottomLeft: return {0.0f, GRAVITY_OFFSET};
        default: return {0.0f, 0.0f};
    }
}

std::shared_ptr<Chip> ChipGeneratorBase::Generate(const std::optional<ContentInfo>& info) {
    if (!IsReadyToGenerate() || !info) return nullptr;
    const LevelContent* prototype = PrototypeOf(*info);
    const auto board = field.lock();
    const auto cell = currentSlot();
    if (!prototype || !board || !cell || !GameplayItemCreator) return nullptr;

    const std::type_index type(typeid(*prototype));
    auto item = GameplayItemCreator->CreateItem(type, info->ID());
    // A class the container was not told of is made from the content classes, as the board does.
    if (!item)
        if (const auto* entry = LevelContentTypes::Find(type)) {
            item = entry->create();
            std::shared_ptr<dataholders::LevelContentData> record;
            if (item && GameplayPrefabsContainer && GameplayPrefabsContainer->TryGetData(info->ID(), record))
                item->LoadData(record);
        }
    const auto* made = item ? CachedCast<SlotContent>(item.get()) : nullptr;
    auto* asChip = made ? made->kinds().chip : nullptr;
    auto chip = asChip ? std::shared_ptr<Chip>(item, asChip) : nullptr;
    if (!chip) throw std::invalid_argument("a generator's record must describe a chip");
    chip->ApplyDesign(*info);
    // The record speaks in colour indices; the chip on the board in the level's colour ids.
    if (const auto colored = info->GetVariable<ColoredVariable>();
        colored && (colored->info.type == ItemColor::Known || colored->info.type == ItemColor::Universal))
        chip->SetColorInfo(
            ItemColorInfo::ByID(colorSettings ? colorSettings->Convert(colored->info.ID) : colored->info.ID));
    chip->emitType = SlotContent::EmitType::Generated;
    chip->SetPosition(position());
    // The item is the chip as a level content: handed as it is, no share of it is taken for the call.
    board->AddContent(item);
    chip->SetRandom(random().NewRandom());
    cell->AddContent(chip, false);
    const auto* module = slotModule();
    chip->SetPosition((module ? module->Position() : cell->position()) + GetPositionOffset());

    float speed = physic ? physic->speedInitialGen() : -1.0f;
    if (const auto last = lastChip.lock(); last && last->IsAlive())
        if (const auto* moving = CachedCast<const IChipVelocity>(last.get()))
            speed = std::min(speed, moving->Velocity() - VELOCITY_OFFSET);
    if (auto* motion = chip->kinds().motion) motion->StartSimulation(speed);
    lastChip = chip;
    return chip;
}

// ---- default ----

DefaultChipGenerator::DefaultChipGenerator() = default;

void DefaultChipGenerator::OnAddToSpace(Space& joined) {
    ChipGeneratorBase::OnAddToSpace(joined);
    // The chip records look their kind up in the content storage, which makes a prototype of
    // every content kind, this generator among them: they wait until a board is live.
    if (colorInfos.empty()) {
        defaultChipInfo = ChipRecord(defaultColorInfo);
        for (int32_t i = 0; i < colorCount; ++i) colorInfos.push_back(ChipRecord(ItemColorInfo::ByID(i)));
    }
    const auto board = field.lock();
    if (board) ChipColorStrategy = std::make_shared<ChipColorStrategyRandom>(board->slots, colorSettings);
}

ContentInfo DefaultChipGenerator::CreateChipInfo(int32_t id) const {
    if (id < 0 || id >= colorCount) throw std::out_of_range("colour index");
    return ChipRecord(ItemColorInfo::ByID(id));
}

std::optional<ContentInfo> DefaultChipGenerator::GetNextChipInfo() {
    // The strategy is shared and seldom replaced: its kind is looked up once for each one seen.
    const auto& strategy = ChipColorStrategy;
    if (strategy.get() != strategySeen_ || strategyOwner_.owner_before(strategy) ||
        strategy.owner_before(strategyOwner_)) {
        strategyOwner_ = strategy;
        strategySeen_ = strategy.get();
        weighted_ = dynamic_cast<ChipColorStrategyWeightedRandom*>(strategy.get());
    }
    if (auto* weighted = weighted_) {
        const auto cell = currentSlot();
        const ItemColorInfo color =
            weighted->GetColor(cell ? cell->coordinate : int2(-1, -1), ItemColorInfo{ItemColor::KnownRandom, 0});
        return CreateChipInfo(color.ID);
    }
    return defaultChipInfo;
}

bool DefaultChipGenerator::IsSuitableForNewSlot(const Level& level, const SlotInfo& slot) const {
    return slot.coordinate.Y() + 1 == level.height();
}

// ---- extended ----

void ExtendedChipGenerator::ECGCase::LoadData(const dataholders::ExtendedChipGeneratorCaseData& data) {
    weight = data.weight;
    info = ContentInfo();
    info.LoadData(data.info ? *data.info : ContentInfoData{});
}

dataholders::ExtendedChipGeneratorCaseData ExtendedChipGenerator::ECGCase::SaveData() const {
    dataholders::ExtendedChipGeneratorCaseData data;
    data.weight = weight;
    data.info = std::make_shared<ContentInfoData>(info.SaveData());
    return data;
}

std::vector<VariableType> ExtendedChipGenerator::GetVariblesTypes() const {
    auto types = ChipGeneratorBase::GetVariblesTypes();
    types.push_back(VariableType::Of<ECGCasesVariable>());
    return types;
}

void ExtendedChipGenerator::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    ChipGeneratorBase::SetupVariable(variable);
    const auto table = std::dynamic_pointer_cast<ECGCasesVariable>(variable);
    if (!table) return;
    cases.clear();
    for (const auto& record : table->cases) {
        ECGCase& added = cases.emplace_back();
        added.LoadData(record);
    }
}

void ExtendedChipGenerator::OnChangeSlot() {
    ChipGeneratorBase::OnChangeSlot();
    const auto cell = currentSlot();
    fallingCalculated =
        cell ? cell->onCalculateFallingSlot.connect([this] { OnCalculateFallingSlot(); }) : platform::Connection();
}

void ExtendedChipGenerator::OnCalculateFallingSlot() {
    const auto cell = currentSlot();
    orientationSide = Side::Null;
    if (cell)
        for (const auto& [side, target] : cell->falling)
            if (target.lock()) {
                orientationSide = side;
                break;
            }
    // The body turns with the fall: falling down shows it upright.
    SetDirection(orientationSide == Side::Null ? 0.0f : static_cast<float>(Sides::ToAngle(orientationSide) - 270));
}

platform::Rect ExtendedChipGenerator::ModifySlotRect(platform::Rect rect) {
    const platform::Vector2 at = position();
    float xMin = rect.xMin(), yMin = rect.yMin(), xMax = rect.xMax(), yMax = rect.yMax();
    switch (orientationSide) {
        case Side::Right: xMin = std::min(xMin, at.x - Slot::Offset); break;
        case Side::Left: xMax = std::max(xMax, at.x + Slot::Offset); break;
        case Side::Top: yMin = std::min(yMin, at.y - Slot::Offset); break;
        case Side::Bottom: yMax = std::max(yMax, at.y + Slot::Offset); break;
        default: return rect;
    }
    return platform::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

std::vector<std::string> ExtendedChipGenerator::GetIcons() const {
    std::vector<const ECGCase*> byWeight;
    for (const auto& item : cases) byWeight.push_back(&item);
    std::stable_sort(byWeight.begin(), byWeight.end(),
                     [](const ECGCase* a, const ECGCase* b) { return a->weight > b->weight; });
    std::vector<std::string> icons;
    for (const ECGCase* item : byWeight) {
        const auto* prototype = dynamic_cast<const SlotContent*>(PrototypeOf(item->info));
        if (!prototype || !dynamic_cast<const Chip*>(prototype) || prototype->IsDefault() ||
            prototype->miniIcon.empty())
            continue;
        std::shared_ptr<dataholders::LevelContentData> record;
        const auto slotRecord =
            GameplayPrefabsContainer && GameplayPrefabsContainer->TryGetData(prototype->ID(), record)
                ? std::dynamic_pointer_cast<const dataholders::SlotContentData>(record)
                : nullptr;
        if (!slotRecord) {
            LogException("ExtendedChipGenerator.EmitBody",
                         "Could not get scriptable data for given id '" + prototype->ID() + "'. Returning null...");
            continue;
        }
        icons.push_back(slotRecord->MiniIcon);
    }
    return icons;
}

void ExtendedChipGenerator::OnEmitBody(SpaceObject& emitted) {
    BorrowMakersFromGameplay();
    const auto icons = GetIcons();
    if (icons.empty()) {
        // Taken from its pool for nothing: the kill gives it back.
        emitted.Kill();
        return;
    }
    ChipGeneratorBase::OnEmitBody(emitted);
    if (!body()) return;
    platform::GameObject& root = body()->gameObject();
    for (size_t c = 0; c < root.childCount(); ++c) {
        platform::GameObject& holder = root.child(c);
        if (holder.name() != "Icons") continue;
        const auto renderers = holder.getComponentsInChildren<platform::SpriteRenderer>(true);
        for (size_t i = 0; i < renderers.size(); ++i) {
            platform::GameObject& shown = renderers[i]->gameObject();
            shown.setActive(i < icons.size());
            if (i >= icons.size()) continue;
            renderers[i]->sprite.name = icons[i];
            if (auto* place = shown.getComponent<platform::RectTransform>()) {
                const float along =
                    icons.size() == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(icons.size() - 1);
                place->anchorMin = place->anchorMax = {along, 0.0f};
                place->setOffsetMin(platform::Vector2::zero());
                place->setOffsetMax(platform::Vector2::zero());
            }
        }
        break;
    }
}

std::optional<ContentInfo> ExtendedChipGenerator::GetNextChipInfo() {
    const auto owner = controller.lock();
    float total = 0.0f;
    for (auto& item : cases) {
        const LevelContent* prototype = PrototypeOf(item.info);
        item.enabled = !owner || !prototype || owner->IsAllowed(*prototype);
        if (item.enabled) total += item.weight;
    }
    if (total <= 0.0f) return std::nullopt;
    float r = random().Range(0.0f, total);
    for (const auto& item : cases) {
        if (!item.enabled) continue;
        r -= item.weight;
        if (r <= 0.0f) return item.info;
    }
    return std::nullopt;
}

// ---- controller ----

void ChipGeneratorController::Join(const std::shared_ptr<ChipGeneratorBase>& generator) {
    generators.push_back(generator);
    ++listChanges_;
}

void ChipGeneratorController::Leave(const ChipGeneratorBase& generator) {
    std::erase_if(generators,
                  [&generator](const auto& item) { return item.expired() || item.lock().get() == &generator; });
    ++listChanges_;
}

bool ChipGeneratorController::AllFullStands() {
    if (fullVersion_ == nullptr || fullVersion_ != boardVersion() || fullList_ != listChanges_ ||
        full_.size() != generators.size())
        return false;
    const uint64_t now = fullVersion_->contents();
    if (now == fullAt_) return true;
    for (size_t i = 0; i < full_.size(); ++i)
        if (!generators[i].expired() && !full_[i]->StillFull()) return false;
    // The cells of a board version are stamped with its contents count: none is stamped after it.
    fullAt_ = now;
    return true;
}

size_t ChipGeneratorController::FirstReady() {
    if (AllFullStands()) return none;
    fullVersion_ = nullptr;
    const BoardVersion* version = boardVersion();
    bool allFull = version != nullptr;
    // While the list stands, the generators noted by the asks since are the list's, in its order:
    // one that has not expired and whose cell a chip still fills as it found (StillFull) is not
    // ready, and IsReadyToGenerate would answer so at once, so it is passed over without a share
    // of it. Nearly every frame of a fall finds most generators so, one or two of them not.
    if (fullList_ != listChanges_) full_.clear();
    fullList_ = listChanges_;
    // A noted generator whose kept answer does not stand is asked anew, as IsReadyToGenerate would
    // after the same check; it is alive while its entry has not expired, and no ask lets it go.
    for (size_t i = 0; i < generators.size(); ++i) {
        const bool noted = i < full_.size() && full_[i] != nullptr && !generators[i].expired();
        if (noted && full_[i]->StillFull()) {
            if (!full_[i]->KeptFull(version)) allFull = false;
            continue;
        }
        const ChipGeneratorBase* generator = noted ? full_[i] : generators[i].lock().get();
        if (i < full_.size())
            full_[i] = generator;
        else
            full_.push_back(generator);
        if (generator == nullptr) continue;
        const bool ready = noted ? generator->IsReadyToGenerateAnew() : generator->IsReadyToGenerate();
        if (ready && generator->IsActual()) return i;
        // Kept only when every generator is full of a chip: a lock or a block is asked each time.
        if (!generator->KeptFull(version)) allFull = false;
    }
    if (allFull) {
        fullVersion_ = version;
        fullAt_ = version->contents();
    }
    return none;
}

bool ChipGeneratorController::IsReadyToGenerate() { return FirstReady() != none; }

bool ChipGeneratorController::Generate() {
    // Asked on every frame of a fall and while the board waits: most calls find every generator
    // full, and only a call that will make something copies the list (a chip made may change it).
    const size_t first = FirstReady();
    if (first == none) return false;
    bool made = false;
    const auto list = generators;
    // The generators before the first ready one were just asked and nothing ran since: none of
    // them is ready, and the first one is, without asking it again.
    for (size_t i = first; i < list.size(); ++i) {
        const auto generator = list[i].lock();
        if (!generator) continue;
        if (i != first && (!generator->IsReadyToGenerate() || !generator->IsActual())) continue;
        const auto chip = generator->Generate(generator->GetNext());
        if (!chip || !chip->IsAlive()) continue;
        made = true;
        if (const auto board = field.lock(); board && board->events) board->events->onGenerate(*chip);
    }
    return made;
}

bool ChipGeneratorController::IsAllowed(const LevelContent& content) const {
    for (const auto& weak : limiters)
        if (const auto limiter = weak.lock(); limiter && !limiter->IsAllowed(content)) return false;
    return true;
}

}  // namespace ombrix::gameplay::match3
