/*
 * Turns the offer's record into step lists and keeps the player's place in them. The converter
 * copies the record into one list per start tier plus an endless part, and picks a list by the
 * start tier held in the model. The controller matches a bought product id against the paid step
 * of the model's inner tier, then moves that tier and the step progress on. Converter and
 * controller need to share one model, or the steps handed out and the product matched would follow
 * different tiers.
 */
#include "offers/kinds/EnchantedPathOffer.h"

#include <algorithm>
#include <stdexcept>

#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"

namespace ombrix::offers {

namespace {

// The opening steps every path of tier 2 to 4 starts with.
constexpr size_t kOpeningSteps = 3;
// One paid step for each start tier from 1 to 4: tier n joins the record at its n-th paid step, so
// a fourth one is needed for tier 4 to have a joining point.
constexpr int kPaidStepsNeeded = 4;
// The tier the endless part starts from.
constexpr int kEndlessTier = 3;

}  // namespace

const platform::JsonFields<EnchantedPathStepColor>& EnchantedPathStepColor::jsonFields() {
    using M = EnchantedPathStepColor;
    // The table is built on the first call and shared afterwards. The strings are the JSON keys,
    // so changing one stops existing data from filling that field.
    static const auto table =
        platform::JsonFields<M>().field("r", &M::r).field("g", &M::g).field("b", &M::b).field("a", &M::a);
    return table;
}

const platform::JsonFields<EnchantedPathOfferTierModel>& EnchantedPathOfferTierModel::jsonFields() {
    using M = EnchantedPathOfferTierModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("EnchantedPathStepType", &M::EnchantedPathStepType)
                                  .field("IsItCovered", &M::IsItCovered)
                                  .field("DontShowTheCloseButton", &M::DontShowTheCloseButton)
                                  .field("TieredOffer", &M::TieredOffer)
                                  .field("ConsumableData", &M::ConsumableData);
    return table;
}

const platform::JsonFields<EnchantedPathOfferBase>& EnchantedPathOfferBase::jsonFields() {
    using M = EnchantedPathOfferBase;
    // The shared offer fields are inherited, so a field added to OffersCommon's table is read for
    // this record too.
    static const auto table = platform::JsonFields<M>()
                                  .inherit(OffersCommon::jsonFields())
                                  .field("version", &M::_version)
                                  .field("StepBgColorsList", &M::StepBgColorsList)
                                  .field("EnchantedPathOfferTierList", &M::EnchantedPathOfferTierList);
    return table;
}

// The checks run from the cheapest to the most specific and the first one that fails gives the
// text. An empty string means the record can make all four paths and the endless part.
std::string EnchantedPathCurrentDataProvider::PathBreach(const EnchantedPathOfferBase& record) {
    const auto& steps = record.EnchantedPathOfferTierList;
    if (steps.size() < kOpeningSteps) return "fewer than three steps";
    const auto paid = std::count_if(steps.begin(), steps.end(), [](const auto& step) { return step.IsPaid(); });
    if (paid < kPaidStepsNeeded) return "fewer than four paid steps";
    // This looks at the step's own TierLevel, not its place among the paid steps, because
    // InitOfferBasesDict finds the start of the endless part the same way. Without such a step the
    // endless part would stay empty and GetOfferStep would return null past a path's end.
    const bool endless = std::any_of(steps.begin(), steps.end(), [](const auto& step) {
        return step.IsPaid() && step.TieredOffer.TierLevel == kEndlessTier;
    });
    if (!endless) return "no paid step of tier 3";
    return {};
}

// --- model ---

void EnchantedPathDataModel::Store(int EnchantedPathDataModel::*member, int value) {
    const EnchantedPathDataModel backup(*this);
    this->*member = value;
    OnChangedInvoke(*this, backup);
}

void EnchantedPathDataModel::SetCurrentEnchantedPathStartTier(int value) {
    Store(&EnchantedPathDataModel::_currentEnchantedPathStartTier, value);
}
void EnchantedPathDataModel::SetCurrentStepProgress(int value) {
    Store(&EnchantedPathDataModel::_currentStepProgress, value);
}
void EnchantedPathDataModel::SetCurrentEventTier(int value) {
    Store(&EnchantedPathDataModel::_currentEventTier, value);
}
void EnchantedPathDataModel::SetCurrentInnerTier(int value) {
    Store(&EnchantedPathDataModel::_currentInnerTier, value);
}

// Leaves the path's own tiers and progress as they are; the overload that takes a TierManager sets
// those first and then calls this one. The copy lets the shared reset pass on the state from
// before it.
void EnchantedPathDataModel::ResetData(OffersDataModel& offersDataModel,
                                       OffersNotificationDataModel& offersNotificationDataModel,
                                       const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond) {
    const EnchantedPathDataModel backup(*this);
    OfferTypeDataModel::ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond, finishUnixSecond,
                                  *this, backup);
}

void EnchantedPathDataModel::ResetData(OffersDataModel& offersDataModel,
                                       OffersNotificationDataModel& offersNotificationDataModel,
                                       const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond,
                                       const TierManager& tierManager) {
    // The start tier has to be set first, because the inner tier is copied from it. Each setter
    // raises its own change, so listeners see four partly reset states before the shared reset
    // runs.
    SetCurrentEnchantedPathStartTier(tierManager.TierLevel());
    SetCurrentInnerTier(_currentEnchantedPathStartTier);
    SetCurrentEventTier(0);
    SetCurrentStepProgress(0);
    ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond, finishUnixSecond);
}

// Works from the model's own inner tier and leaves the tier manager unread, so a change of the
// player's tier during the offer does not alter the sequence. Both tiers are written without Store
// and go out with the one change raised by OnPurchaseSuccess.
void EnchantedPathDataModel::OnEnchantedPurchaseSuccess(const TierManager&) {
    // The bought tier must be recorded before the inner tier moves on. From inner tier 1 this
    // gives event tier 1 and inner tier 2; from 4, the highest, it gives event tier 4 and inner
    // tier 3.
    _currentEventTier = _currentInnerTier;
    _currentInnerTier = _currentInnerTier + 1 > TierManager::MaxTierLevel ? kEndlessTier : _currentInnerTier + 1;
    OnPurchaseSuccess();
}

// Runs on each purchase, so the flag is often set already. The controller's IsAvailable does not
// read it, which is why a purchase leaves the offer open.
void EnchantedPathDataModel::OnPurchaseSuccess() {
    const EnchantedPathDataModel backup(*this);
    _purchased = true;
    OnChangedInvoke(*this, backup);
}

const platform::JsonFields<EnchantedPathDataModel>& EnchantedPathDataModel::jsonFields() {
    using M = EnchantedPathDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .inherit(BaseFields())
                                  .field("_currentEnchantedPathStartTier", &M::_currentEnchantedPathStartTier)
                                  .field("_currentStepProgress", &M::_currentStepProgress)
                                  .field("_currentEventTier", &M::_currentEventTier)
                                  .field("_currentInnerTier", &M::_currentInnerTier);
    return table;
}

// --- converter ---

EnchantedPathDataConverter::EnchantedPathDataConverter(std::shared_ptr<EnchantedPathCurrentDataProvider> provider,
                                                       std::shared_ptr<EnchantedPathDataModel> model,
                                                       std::shared_ptr<const platform::GameObject> mapButton)
    : OfferDataConverter(std::move(provider), std::move(mapButton)), _enchantedPathDataModel(std::move(model)) {
    // The accessor is used because the parameter of the same name has been moved from by now. The
    // call belongs in this body: the lists it fills are members of this class and do not exist
    // while the base is being constructed.
    InitOfferBasesDict(this->provider());
}

// Rebuilds every list from the current record. Pointers handed out earlier by GetOfferStep and
// GetOfferSteps point into these containers and do not survive a rebuild.
void EnchantedPathDataConverter::InitOfferBasesDict(EnchantedPathCurrentDataProvider& provider) {
    _enchantedPathBasesList.clear();
    _enchantedPathBasesListForTier2.clear();
    _enchantedPathBasesListForTier3.clear();
    _enchantedPathBasesListForTier4.clear();
    _enchantedPathEndlessPart.clear();
    _tierModels.clear();
    // The lists are cleared before this check, so without a record no old steps linger and the
    // lookups return null.
    const auto& record = provider.GetCurrentData();
    if (!record) return;
    _enchantedPathBasesList = record->EnchantedPathOfferTierList;
    const auto& steps = _enchantedPathBasesList;
    // The tier models.
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].IsPaid()) _tierModels.push_back({static_cast<int>(i), steps[i]});
    // The order matters: entry n belongs to start tier n + 2, and the loop relies on that to pick
    // the paid step.
    std::vector<std::vector<EnchantedPathOfferTierModel>*> higher{
        &_enchantedPathBasesListForTier2, &_enchantedPathBasesListForTier3, &_enchantedPathBasesListForTier4};
    for (size_t n = 0; n < higher.size(); ++n) {
        auto& path = *higher[n];
        for (size_t i = 0; i < kOpeningSteps && i < steps.size(); ++i) path.push_back(steps[i]);
        // Tier n + 2 joins the record at its (n + 2)-th paid step.
        if (n + 1 >= _tierModels.size()) continue;
        // With ten steps and paid ones at indices 3, 5, 7 and 8, tier 2 gets steps 0, 1, 2 and 5
        // to 9, tier 3 gets 0, 1, 2 and 7 to 9, and tier 4 gets 0, 1, 2, 8 and 9.
        for (size_t i = static_cast<size_t>(_tierModels[n + 1].IapTierStep); i < steps.size(); ++i)
            path.push_back(steps[i]);
    }
    // The endless part, from the first paid step of tier 3 on.
    const auto endless = std::find_if(_tierModels.begin(), _tierModels.end(), [](const IapTierModel& paid) {
        return paid.IapStepModel.TieredOffer.TierLevel == kEndlessTier;
    });
    if (endless == _tierModels.end()) return;
    // Positions are numbered from 0 without gaps, so the remainder worked out in GetOfferStep
    // always finds an entry. If the first paid step of tier 3 is at index 7 of ten, steps 7, 8 and
    // 9 get positions 0, 1 and 2.
    int position = 0;
    for (size_t i = static_cast<size_t>(endless->IapTierStep); i < steps.size(); ++i)
        _enchantedPathEndlessPart.emplace(position++, steps[i]);
}

const std::vector<EnchantedPathOfferTierModel>* EnchantedPathDataConverter::PathOf(int startTier) const {
    switch (startTier) {
        case 1: return &_enchantedPathBasesList;
        case 2: return &_enchantedPathBasesListForTier2;
        case 3: return &_enchantedPathBasesListForTier3;
        case 4: return &_enchantedPathBasesListForTier4;
        default: return nullptr;
    }
}

const EnchantedPathOfferTierModel* EnchantedPathDataConverter::GetOfferStep(int stepNumber) const {
    if (stepNumber < 0) return nullptr;
    // Without a model the whole record is walked, as for tier 1. A start tier outside 1 to 4 has
    // no path, so its length counts as 0 and even step 0 comes from the endless part.
    const auto* path = PathOf(_enchantedPathDataModel ? _enchantedPathDataModel->CurrentEnchantedPathStartTier() : 1);
    const int length = path ? static_cast<int>(path->size()) : 0;
    if (stepNumber <= length - 1) return &(*path)[static_cast<size_t>(stepNumber)];
    const int size = static_cast<int>(_enchantedPathEndlessPart.size());
    if (size == 0) return nullptr;
    // Counts from 1 at the first step past the path, and a remainder of 0 stands for the last
    // endless step. With a path of 5 steps and an endless part of 3, step 5 gives rest 1 and
    // position 0, step 7 gives rest 0 and position 2, and step 8 is back at position 0.
    const int rest = (stepNumber - (length - 1)) % size;
    return &_enchantedPathEndlessPart.at(rest == 0 ? size - 1 : rest - 1);
}

// The result always has three entries, but an entry is null wherever GetOfferStep finds nothing,
// so callers must check each one.
std::vector<const EnchantedPathOfferTierModel*> EnchantedPathDataConverter::GetOfferSteps(int stepNumber) const {
    return {GetOfferStep(stepNumber), GetOfferStep(stepNumber + 1), GetOfferStep(stepNumber + 2)};
}

// Tiers count from 1 and mean the place among the record's paid steps, whatever TierLevel the step
// itself carries. The lower bound is tested first because a negative value would turn into a huge
// one in the cast.
const EnchantedPathDataConverter::IapTierModel* EnchantedPathDataConverter::PaidStep(int tierLevel) const {
    if (tierLevel < 1 || static_cast<size_t>(tierLevel) > _tierModels.size()) return nullptr;
    return &_tierModels[static_cast<size_t>(tierLevel - 1)];
}

std::shared_ptr<IAPOffersProduct> EnchantedPathDataConverter::GetOfferProduct(int tierLevel) const {
    const auto* paid = PaidStep(tierLevel);
    if (!paid) return nullptr;
    const auto& base = paid->IapStepModel.TieredOffer.TieredOffer;
    return IAPOffersProduct::CreateInstance<IAPEnchantedPathOfferProductSO>(
        base.ProductID, base.DefaultPrice, base.AdjustProductIDTokens, paid->IapStepModel.ConsumableData);
}

DiscountModel EnchantedPathDataConverter::GetOfferDiscountModel(int tierLevel) const {
    const auto* paid = PaidStep(tierLevel);
    return paid ? DiscountModel::From(paid->IapStepModel.TieredOffer.TieredOffer) : DiscountModel(false, 0.0f);
}

const std::vector<EnchantedPathStepColor>& EnchantedPathDataConverter::GetEnchantedPathStepBgColorsList() const {
    // Gives the returned reference something lasting to point to when there is no record.
    static const std::vector<EnchantedPathStepColor> none;
    const auto& record = provider().GetCurrentData();
    return record ? record->StepBgColorsList : none;
}

// --- controller ---

EnchantedPathController::EnchantedPathController(OfferControllerServices services,
                                                 std::shared_ptr<EnchantedPathDataConverter> converter,
                                                 std::shared_ptr<EnchantedPathDataModel> model)
    : OfferController(std::move(services)),
      _enchantedPathDataConverter(std::move(converter)),
      _enchantedPathDataModel(std::move(model)) {
    // Later methods use both pointers without checking them, so a missing one is refused here. The
    // members are tested because the parameters have already been moved from.
    if (!_enchantedPathDataConverter || !_enchantedPathDataModel)
        throw std::invalid_argument("the enchanted path offer needs its converter and its model");
}

void EnchantedPathController::Initialize(bool isRemaining) {
    isActive_ = true;
    // A remaining offer takes its dates back from the saved model; for a new one, Reset writes the
    // controller's dates into the model instead.
    if (isRemaining)
        SetDateTime(_enchantedPathDataModel->CurrentOfferStartUtcUnixSeconds(),
                    _enchantedPathDataModel->CurrentOfferFinishUtcUnixSeconds());
}

void EnchantedPathController::Reset() {
    _enchantedPathDataModel->ResetData(*_offersDataModel, *_offersNotificationDataModel, GetOfferType(),
                                       ToUnixSeconds(StartDate()), ToUnixSeconds(FinishDate()), *_tierManager);
}

// Only the current inner tier's product matches, so this has to be asked before
// OnPurchaseSucceededActions moves the tier on. At inner tier 2 the id of the second paid step is
// accepted; after that purchase it is the third.
bool EnchantedPathController::CanPurchaseSucceeded(const std::string& productID) {
    const auto product = _enchantedPathDataConverter->GetOfferProduct(_enchantedPathDataModel->CurrentInnerTier());
    return product && product->ProductID == productID;
}

void EnchantedPathController::OnPurchaseSucceededActions() {
    _offersDataModel->SetPurchased(true);
    _enchantedPathDataModel->OnEnchantedPurchaseSuccess(*_tierManager);
    // A bought step counts as walked, so progress 3 becomes 4. Restores come through here as well
    // and move the path on in the same way.
    _enchantedPathDataModel->SetCurrentStepProgress(_enchantedPathDataModel->CurrentStepProgress() + 1);
}

// Takes a position on the player's path, not a tier, and so also answers for steps of the endless
// part. A position without a step gives an empty string, like a free step.
std::string EnchantedPathController::GetOfferProductID(int orderNumber) const {
    const auto* step = _enchantedPathDataConverter->GetOfferStep(orderNumber);
    return step && step->IsPaid() ? step->TieredOffer.TieredOffer.ProductID.GetProductID() : std::string();
}

// Measured to the finish time stored in the model, the same value Initialize restores for a
// remaining offer.
int64_t EnchantedPathController::GetDuration() {
    return RemainingTimeSeconds(_enchantedPathDataModel->CurrentOfferFinishUtcUnixSeconds());
}

}  // namespace ombrix::offers
