/*
 * Wires the real offer services to a test clock, store and remote config, and leaves the saved
 * model files as the link between two starts. A test fills the shipped records and scripted kinds
 * first, calls Start(), then moves the clock or reports purchases. Store events reach the kinds
 * through the system controller, the handler and the holder, which are built in the opposite order
 * because each takes the next one. Clock, store, player progress and scripted kinds belong to the
 * world and outlast a restart; everything in Run is built anew.
 */
#pragma once
// The offer system as a game start builds it, over a data folder of the test's own: the saved
// models read from their files, the traditional kind over a shipped record the test writes, the
// tutorial levels of the level gate, the game clock the test moves, and a store that reports the
// purchases the test makes. Start() is one game start; calling it again is a restart that reads
// back what the previous run saved. A scripted kind can stand under any key of the kinds' order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/kinds/TraditionalScreens.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/OfferHandler.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/OffersNotificationDataModel.h"
#include "offers/system/OffersPopupNames.h"
#include "offers/system/OffersSequenceDataModel.h"
#include "offers/system/TierManager.h"
#include "platform/content/TextAsset.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "store/IAPStore.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace offers = ombrix::offers;

// The traditional offer's popup, which most offer tests open.
inline constexpr const char* kTraditionalPopup = offers::OffersPopupNames::OffersTraditionalPopupName;

// Minutes and seconds are zero, and the kind is marked as UTC to match the UTC ranges of the
// records.
inline platform::DateTime OfferUtc(int year, int month, int day, int hour = 0) {
    return platform::DateTime(year, month, day, hour, 0, 0, platform::DateTimeKind::Utc);
}

// Goes through the controller's own conversion, so expected times in tests round just as the saved
// ones do.
inline int64_t OfferSeconds(const platform::DateTime& at) { return offers::OfferController::ToUnixSeconds(at); }

// "tradm-t<N>": the product id of tier N in the test records.
inline std::string TierProduct(int tier, int version = 1) {
    // The version is part of the id, so a test can tell which record a product came from:
    // TierProduct(2, 3) is "velmora.traditional.v3.t2".
    return "velmora.traditional.v" + std::to_string(version) + ".t" + std::to_string(tier);
}

// A traditional record of the given version with one range and the four tiers.
inline std::string TraditionalRecordText(int version, const std::string& start, const std::string& end,
                                         float discount = 20.0f) {
    std::string tiers;
    // Writes the tiers in rising order with a comma before each but the first, which keeps the
    // list valid JSON.
    for (int tier = 1; tier <= 4; ++tier) {
        if (tier > 1) tiers += ",";
        // The price is twice the tier, 2 for tier 1 up to 8 for tier 4, so it also tells the tiers
        // apart. Tier 1 has a discount of 0 whatever the argument says; the other three take the
        // given one.
        tiers += R"({"TierLevel":)" + std::to_string(tier) + R"(,"OfferBase":{"OffersBase":{"ProductID":{)" +
                 R"("ProductIdAndroid":")" + TierProduct(tier, version) +
                 R"(","ProductIdAmazon":"","ProductIdIOS":""},)" + R"("DefaultPrice":)" + std::to_string(2 * tier) +
                 R"(,"AdjustProductIDTokens":{},)" + R"("DiscountPercentage":)" +
                 std::to_string(tier == 1 ? 0.0f : discount) + R"(},"ConsumableData":{}}})";
    }
    // Both dates go into the text as given, so they need the form "2026-12-01 00:00:00". The range
    // doesn't repeat.
    return R"({"DateRange":[{"utcDateRange":{"_start":")" + start + R"(","_end":")" + end +
           R"(","_isRepeating":false}}],"CanShowStore":true,"PopupHeaderLocalizationKey":"Offer_Traditional_Header",)" +
           R"("PopupSloganLocalizationKey":"Offer_Traditional_Slogan","FeatureType":"Traditional","version":)" +
           std::to_string(version) + R"(,"TraditionalModelList":[)" + tiers + "]}";
}

// A kind whose period and answers the test sets; it notes what the offer system asked of it.
class ScriptedOfferKind final : public offers::IOfferController, public offers::IOfferDataConverter {
public:
    // The clock is kept by reference and must outlive the kind. In OfferWorld it does, because the
    // scripted kinds are declared after the clock and so are destroyed before it.
    explicit ScriptedOfferKind(std::string key, const SettableUtcClock& clock) : key_(std::move(key)), clock_(clock) {}

    // The period that IsActiveInDateRange tests the clock against. It is apart from start_ and
    // finish_, which hold the dates of the offer last taken.
    platform::DateTime rangeStart;
    platform::DateTime rangeEnd;
    // The one id the kind accepts. Scripted kinds share this default, so a test with several of
    // them has to set different ids if it wants to tell their purchases apart.
    std::string productID = "velmora.scripted";
    // Not saved to a file, but kept across a restart because the world holds the kind. Only Reset
    // clears it.
    bool purchased = false;
    // Makes a purchase or a restore throw before anything is changed, so `purchased` and `calls`
    // stay as they were.
    bool throwOnPurchase = false;
    // Counts calls of ResetData, the refresh of the record, and not calls of Reset.
    int resets = 0;
    // The flag of each Initialize call in order: false for a new offer, true for one that carries
    // on.
    std::vector<bool> initializations;
    // Notes purchases, restores and timer ends in the order they came. Initialize, Reset and
    // failed purchases leave no entry here.
    std::vector<std::string> calls;

    const platform::DateTime& StartDate() const override { return start_; }
    void SetStartDate(const platform::DateTime& value) override { start_ = value; }
    const platform::DateTime& FinishDate() const override { return finish_; }
    void SetFinishDate(const platform::DateTime& value) override { finish_ = value; }
    // An offer that was bought stays active but is no longer available, so the two answers can
    // differ.
    bool IsAvailable() const override { return active_ && !purchased; }
    bool IsActive() const override { return active_; }
    void SetIsActive(bool value) override { active_ = value; }
    // The type is the key the kind is registered under, which lets ActiveKey() be compared
    // directly with the key given to Scripted().
    std::string GetOfferType() const override { return key_; }
    bool CanPurchaseSucceeded(const std::string& id) override { return id == productID; }
    void OnPurchaseSucceededActions() override {
        if (throwOnPurchase) throw std::runtime_error("scripted purchase failure");
        purchased = true;
        calls.push_back("purchase");
    }
    void OnPurchaseRestoreSucceed() override {
        if (throwOnPurchase) throw std::runtime_error("scripted restore failure");
        purchased = true;
        calls.push_back("restore");
    }
    void OnPurchaseFailedActions() override {}
    void OnTimerFinished() override { calls.push_back("timer"); }
    // Only marks the kind active. The dates must have come before, from IsActiveInDateRange or the
    // setters.
    void Initialize(bool isRemaining) override {
        active_ = true;
        initializations.push_back(isRemaining);
    }
    void Reset() override;
    void ResetViaTestPopup() override {
        // Sets a period around the present without asking the range: at noon on 31 December it
        // runs from noon on 30 December to noon on 5 January.
        start_ = clock_.utcNow().AddDays(-1);
        finish_ = clock_.utcNow().AddDays(5);
    }
    std::string PopupName() const override { return "Popup_" + key_; }
    // The time left, not the whole length of the offer. It drops below zero once the clock is past
    // the finish.
    int64_t GetDuration() override { return OfferSeconds(finish_) - clock_.utcNowTimestamp(); }
    void OnOfferAnimationDone() override {}
    // The start belongs to the period and the end doesn't: at exactly rangeEnd the answer is
    // false. A true answer also copies the range into the offer's dates, which Reset then records;
    // a false one leaves the old dates alone.
    bool IsActiveInDateRange() override {
        const auto now = clock_.utcNow();
        if (!(rangeStart <= now && now < rangeEnd)) return false;
        start_ = rangeStart;
        finish_ = rangeEnd;
        return true;
    }
    void OnPurchaseCompletePopupClaimButtonClick() override {}
    void SendPopupOpenEvent(const std::string&, const std::string&) override {}
    void SendPopupClickEvent(const std::string&, const std::string&) override {}
    void SetEventAnalyticAdditionalParameters(const std::string&) override {}
    void SendEarnVirtualCurrency(const ombrix::data::ConsumableData&) override {}
    const std::string& Source() const override { return source_; }
    void SetSource(std::string value) override { source_ = std::move(value); }

    // The converter half of the kind. It has no record behind it, so the answers are false, null
    // or blank, and ResetData is the one call it takes note of.
    bool CanOfferShowStore() const override { return false; }
    std::string GetOfferLocalizedHeaderKey() const override { return {}; }
    std::string GetOfferLocalizedSloganKey() const override { return {}; }
    std::shared_ptr<const platform::GameObject> GetMapButtonGameObject() const override { return nullptr; }
    std::vector<offers::OffersDateRangeModel> GetDateRangeList() const override { return {}; }
    std::string GetFeatureType() const override { return {}; }
    void ResetData() override { ++resets; }

    // Set by the world that holds the kind, for Reset.
    offers::OffersDataModel* offersData = nullptr;
    // Both pointers are borrowed from the current run. They are null until the first Start(),
    // which Reset allows for, and each later Start() points them at the new run's models.
    offers::OffersNotificationDataModel* notificationData = nullptr;

private:
    std::string key_;
    const SettableUtcClock& clock_;
    platform::DateTime start_;
    platform::DateTime finish_;
    std::string source_;
    bool active_ = false;
};

// Stores the dates as they stand, so the period must be taken before this call. It doesn't touch
// active_: a kind that was never initialized is still inactive afterwards.
inline void ScriptedOfferKind::Reset() {
    purchased = false;
    if (offersData) offersData->SetCurrentOffer(key_, OfferSeconds(start_), OfferSeconds(finish_), false);
    if (notificationData) notificationData->OnOfferReset();
}

// The store as the offer system hears it: the test reports purchases and restores.
class ReportingStore final : public ombrix::store::IAPStore {
public:
    bool IsInitialized() const override { return true; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return "1.99 USD"; }
    // Gives the same price for every id, known or not, and always reports success.
    bool GetProductDefaultPrice(const std::string&, float& price) const override {
        price = 1.99f;
        return true;
    }
    // A click buys nothing here. The purchase comes only when the test calls Purchase, so a test
    // can look at the state in between.
    void OnPurchaseClicked(const ProductPtr&) override {}
    void OnPurchaseClicked(const std::string&, PackagePtr) override {}
    bool DeliveryGranted() const override { return true; }

    // The reported product carries the id and nothing else, so listeners have to work from the id.
    // The price is the one GetProductDefaultPrice gives.
    void Purchase(const std::string& productId) {
        auto product = std::make_shared<ombrix::store::IAPProduct>();
        product->ProductID = productId;
        OnPurchaseSucceededAction.raise(product, 1.99, "USD");
    }
    // A restore comes with a null product and the id beside it, so a listener must not look into
    // the product.
    void Restore(const std::string& productId) { OnRestoreSucceeded.raise(nullptr, productId, true); }
};

class OfferWorld {
public:
    // The services of one game start.
    struct Run {
        // The providers hold the handlers that save every change.
        std::shared_ptr<offers::OffersDataProvider> offersFile = std::make_shared<offers::OffersDataProvider>();
        std::shared_ptr<offers::OffersNotificationDataProvider> notificationFile =
            std::make_shared<offers::OffersNotificationDataProvider>();
        std::shared_ptr<offers::OffersSequenceDataProvider> sequenceFile =
            std::make_shared<offers::OffersSequenceDataProvider>();
        std::shared_ptr<offers::TierDataProvider> tierFile = std::make_shared<offers::TierDataProvider>();
        std::shared_ptr<offers::TraditionalDataProvider> traditionalFile =
            std::make_shared<offers::TraditionalDataProvider>();
        // This and the models below are the very objects inside the providers above, so a change
        // made through them is saved by the provider.
        std::shared_ptr<offers::OffersDataModel> offersData;
        std::shared_ptr<offers::OffersNotificationDataModel> notificationData;
        std::shared_ptr<offers::OffersSequenceDataModel> sequenceData;
        std::shared_ptr<offers::TierDataModel> tierData;
        std::shared_ptr<offers::TierManager> tiers;
        std::shared_ptr<ombrix::map::tutorials::TutorialsContainerRemoteInitializer> tutorials;
        std::shared_ptr<offers::TraditionalCurrentDataProvider> traditionalData;
        std::shared_ptr<offers::TraditionalDataModel> traditionalModel;
        std::shared_ptr<offers::TraditionalController> traditional;
        std::shared_ptr<offers::ActiveOfferHolder> holder;
        std::shared_ptr<offers::OfferHandler> handler;
        std::shared_ptr<offers::OfferSystemController> system;
    };

    // Both records are in place before Start(), so a test can replace either one after
    // construction. The level gate opens at 5 for "OffersMinLevel" and at 20 for "Offers".
    OfferWorld() {
        shipped["TraditionalData"] = TraditionalRecordText(1, "2026-12-01 00:00:00", "2027-01-31 00:00:00");
        shipped["TutorialsContainerRemote"] =
            R"({"version":1,"tutorialsRemoteData":[{"level":5,"tutorials":["OffersMinLevel"]},)"
            R"({"level":20,"tutorials":["Offers"]}]})";
    }

    // A game start: every model read back from its file, the scripted kinds put in their places.
    Run& Start() {
        // The new Run reads the files while the old one still exists, so a restart sees only what
        // was saved by then. A reference from an earlier Start() names this same object and now
        // shows the new services; shared pointers copied out of it still hold the old ones.
        run_ = Run{};
        auto& r = run_;
        r.offersData = r.offersFile->Model;
        r.notificationData = r.notificationFile->Model;
        r.sequenceData = r.sequenceFile->Model;
        r.tierData = r.tierFile->Model;
        r.tiers = std::make_shared<offers::TierManager>(r.tierData);
        // The tutorial levels have to exist before the controllers, since every controller gets
        // them among its services.
        r.tutorials = std::make_shared<ombrix::map::tutorials::TutorialsContainerRemoteInitializer>(
            timers, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::TutorialsContainerRemote), remote);
        (void)r.tutorials->InitializeAsync();
        r.traditionalData = std::make_shared<offers::TraditionalCurrentDataProvider>(
            ombrix::config::MakePathData(offers::TraditionalRecordRow));
        r.traditionalModel = r.traditionalFile->Model;
        const offers::OfferControllerServices services{r.tiers, clock,        r.tutorials,
                                                       core,    r.offersData, r.notificationData};
        auto converter =
            std::make_shared<offers::TraditionalDataConverter>(r.traditionalData, offers::MakeTraditionalMapButton());
        r.traditional = std::make_shared<offers::TraditionalController>(services, converter, r.traditionalModel);
        offers::ActiveOfferHolder::Kinds kinds;
        // Entered before the scripted kinds, so a scripted kind with the key
        // "TraditionalController" takes the place of the real one.
        kinds["TraditionalController"] = {r.traditional, converter};
        for (auto& [key, kind] : scripted) {
            // The models are handed over before the holder is built, so a Reset that comes from
            // the holder writes to this run and not to the last one.
            kind->offersData = r.offersData.get();
            kind->notificationData = r.notificationData.get();
            // One object fills both places of the pair, as controller and as converter.
            kinds[key] = {kind, kind};
        }
        r.holder = std::make_shared<offers::ActiveOfferHolder>(
            kinds, offers::ActiveOfferHolder::Services{r.offersData, r.tierData, r.tiers, r.sequenceData, clock, core});
        r.handler = std::make_shared<offers::OfferHandler>(r.holder);
        // Comes last, over a finished chain. It gets the world's store, which is the same object
        // in every run.
        r.system = std::make_shared<offers::OfferSystemController>(store, r.tiers, r.handler, r.offersData);
        return r;
    }

    // Counts from the next Start() on, since the kinds are collected there. A second call with the
    // same key replaces the first kind, and the reference returned for that one must no longer be
    // used.
    ScriptedOfferKind& Scripted(const std::string& key, platform::DateTime start, platform::DateTime end) {
        auto kind = std::make_shared<ScriptedOfferKind>(key, *clock);
        kind->rangeStart = start;
        kind->rangeEnd = end;
        scripted[key] = kind;
        return *kind;
    }

    // Needs a Start() before it, because the holder is null until then. Gives "none" when no offer
    // is active.
    std::string ActiveKey() const {
        const auto& active = run_.holder->GetActiveOfferController();
        return active ? active->GetOfferType() : std::string("none");
    }

    // ModelFile("grwdm") is the file grwdm.json in the PD folder of this world's data folder.
    std::filesystem::path ModelFile(const std::string& name) const { return folder.path() / "PD" / (name + ".json"); }

    // First in the class, so the folder exists before anything reads from it and goes away after
    // everything that may still write to it.
    TempDataFolder folder;
    std::map<std::string, std::string> shipped;
    // Looks into `shipped` on each call, so a record changed later is found by the next load, and
    // an unknown path gives null. The function holds the world's address, so a world must stay
    // where it was built.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        const auto found = shipped.find(path);
        return found == shipped.end() ? nullptr : std::make_shared<platform::TextAsset>(found->second);
    }}};
    platform::FrameLoop loop;
    // Takes the loop above it, so the two must keep this order.
    platform::FrameTasks timers{loop};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    // Noon on the last day of the year lies inside the default record's period, and a move of
    // twelve hours is enough to cross into 2027.
    std::shared_ptr<SettableUtcClock> clock = std::make_shared<SettableUtcClock>(OfferUtc(2026, 12, 31, 12));
    // Player progress is not read back from a file: the level and the buyer flag stay as the test
    // set them through every restart.
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ReportingStore> store = std::make_shared<ReportingStore>();
    // The kinds live here and not in Run, so their notes and counters go on across restarts.
    std::map<std::string, std::shared_ptr<ScriptedOfferKind>> scripted;

private:
    // Last in the class, so the services are destroyed before the clock, store and folder they
    // use.
    Run run_;
};

}  // namespace velmora_test
