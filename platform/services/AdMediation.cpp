/*
 * Simulates an ad-mediation SDK on the local machine, with one slot of state per ad format. Load
 * settles whether the slot holds an ad, Show spends it, and the outcome is written to the record
 * before its event is raised. Rewarded ads are shown by LocalRewardedAds, whose events are passed
 * on as this SDK's reports. Interstitials are played here according to the mode, either ending at
 * once or staying up until a sheet's answer or CompleteInterstitial. Each show needs a fresh load
 * first.
 */
#include "platform/services/AdMediation.h"

#include <sstream>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace platform::services {

namespace {

const char* FormatName(AdFormat format) { return format == AdFormat::Interstitial ? "INTER" : "REWARDED"; }

// Empty pieces are dropped and spaces are kept: "A,,B" gives "A" and "B". The limit counts the
// names kept, and whatever follows the last one allowed is ignored.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::stringstream in(text);
    std::string name;
    // A scripted list is a handful of names: anything longer is a mistake, not a script.
    constexpr size_t MaxScriptedFailures = 64;
    while (std::getline(in, name, ',') && names.size() < MaxScriptedFailures)
        if (!name.empty()) names.push_back(name);
    return names;
}

}  // namespace

// The match is exact and case-sensitive, so "Watch" falls through to the warning and None.
LocalAdMediation::InterstitialMode LocalAdMediation::ParseInterstitialMode(std::string_view text) {
    if (text == "sandbox") return InterstitialMode::Sandbox;
    if (text == "none") return InterstitialMode::None;
    if (text == "watch") return InterstitialMode::Watch;
    if (text == "hold") return InterstitialMode::Hold;
    if (text == "fail") return InterstitialMode::Fail;
    // Only the first 40 characters are quoted, which keeps a long setting from flooding the log.
    Log::warning("LocalAdMediation | unknown mode \"" + std::string(text.substr(0, 40)) + "\" of " +
                 InterstitialSetting + ": no interstitial is served");
    return InterstitialMode::None;
}

std::shared_ptr<LocalAdMediation> LocalAdMediation::FromSettings(std::shared_ptr<LocalRewardedAds> rewarded) {
    auto made = std::make_shared<LocalAdMediation>(std::move(rewarded),
                                                   ParseInterstitialMode(Settings::getOr(InterstitialSetting, "none")));
    made->ScriptLoadFailures(AdFormat::Interstitial, SplitNames(Settings::getOr(InterstitialLoadFailuresSetting, "")));
    made->ScriptLoadFailures(AdFormat::Rewarded, SplitNames(Settings::getOr(RewardedLoadFailuresSetting, "")));
    return made;
}

// A null `rewarded` is replaced by a default LocalRewardedAds, so the other methods use rewarded_
// without a check. The callbacks capture `this`; heard_, which holds their connections, is
// declared after rewarded_ and so is destroyed before it.
LocalAdMediation::LocalAdMediation(std::shared_ptr<LocalRewardedAds> rewarded, InterstitialMode interstitial)
    : rewarded_(rewarded ? std::move(rewarded) : std::make_shared<LocalRewardedAds>()),
      interstitialMode_(interstitial) {
    // The rewarded half reports without a unit: the unit shown is the one it was loaded on.
    heard_ += rewarded_->OnDisplayed.connect([this] {
        // Displayed comes before revenuePaid, the same order ShowInterstitial keeps.
        Report(AdFormat::Rewarded, "displayed", InfoOf(AdFormat::Rewarded, false));
        Report(AdFormat::Rewarded, "revenuePaid", InfoOf(AdFormat::Rewarded, true));
    });
    heard_ += rewarded_->OnRewardReceived.connect(
        [this] { Report(AdFormat::Rewarded, "rewardReceived", InfoOf(AdFormat::Rewarded, false)); });
    heard_ += rewarded_->OnHidden.connect(
        [this] { Report(AdFormat::Rewarded, "hidden", InfoOf(AdFormat::Rewarded, false)); });
    heard_ += rewarded_->OnDisplayFailed.connect(
        [this] { Report(AdFormat::Rewarded, "displayFailed", InfoOf(AdFormat::Rewarded, false), "AD_NOT_READY"); });
}

// An open sheet was given this object as its owner, so it is withdrawn before the object goes
// away.
LocalAdMediation::~LocalAdMediation() { SandboxSheets::Withdraw(*this); }

// Whatever the answer, the interstitial ends the same way.
void LocalAdMediation::SheetAnswered(SandboxSheets::Answer) { HideInterstitial(); }

void LocalAdMediation::SetExtraParameter(const std::string& name, const std::string& value) {
    record_.add("setExtraParameter", {{"name", name}, {"value", value}});
}

void LocalAdMediation::SetSdkKey(const std::string& key) {
    // The key is a build setting, not a secret, but the record needs only whether one was given.
    record_.add("setSdkKey", {{"length", key.size()}});
}

void LocalAdMediation::InitializeSdk() {
    record_.add("initialize");
    // A repeated start is recorded but raises no second event. The flag is set before the event,
    // so a listener already sees IsInitialized as true.
    if (initialized_) return;
    initialized_ = true;
    record_.add("initialized", {{"countryCode", Country}});
    OnSdkInitialized.raise();
}

void LocalAdMediation::SetMuted(bool muted) {
    muted_ = muted;
    record_.add("setMuted", {{"muted", muted}});
}

void LocalAdMediation::ScriptLoadFailures(AdFormat format, std::vector<std::string> errorNames) {
    auto& unit = unitOf(format);
    // Names are appended, so those left from an earlier script are used up first.
    for (auto& name : errorNames) unit.failures.push_back(std::move(name));
}

// The mode is read at the time of the call. Fail and Hold count as having fill: in Fail mode the
// load succeeds and only the show fails.
bool LocalAdMediation::HasFill(AdFormat format) const {
    if (format == AdFormat::Interstitial) return interstitialMode_ != InterstitialMode::None;
    return rewarded_->mode() != LocalRewardedAds::Mode::None;
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    auto& unit = unitOf(format);
    unit.unit = unitId;
    record_.add("load", {{"format", FormatName(format)}, {"unit", unitId}});
    std::string error;
    // A scripted failure outranks the fill check, and each load uses up one name. With "A,B"
    // scripted in Watch mode, the first load fails with A, the second with B, and the third
    // succeeds.
    if (!unit.failures.empty()) {
        error = unit.failures.front();
        unit.failures.pop_front();
    } else if (!HasFill(format)) {
        error = NoFill;
    }
    // An empty error means success, so an empty name queued through ScriptLoadFailures would let
    // that load succeed. A failed load also drops an ad loaded earlier.
    unit.loaded = error.empty();
    if (!unit.loaded) {
        record_.add("loadFailed", {{"format", FormatName(format)}, {"unit", unitId}, {"error", error}});
        // This event carries no AdInfo, so a failed load is recorded and raised here instead of
        // through Report.
        Events(format).OnLoadFailed.raise(unitId, error);
        return;
    }
    Report(format, "loaded", InfoOf(format, false));
}

// Readiness belongs to the format, and the unit passed in is not looked at. An interstitial loaded
// while another is on screen becomes ready only once that one is hidden.
bool LocalAdMediation::IsReady(AdFormat format, const std::string&) const {
    const auto& unit = unitOf(format);
    if (format == AdFormat::Interstitial) return unit.loaded && !interstitialShowing_ && HasFill(format);
    return unit.loaded && rewarded_->IsReady();
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    auto& unit = unitOf(format);
    unit.unit = unitId;
    unit.placement = placement;
    record_.add("show", {{"format", FormatName(format)}, {"unit", unitId}, {"placement", placement}});
    // Readiness must be read before the loaded flag is cleared, or every show would be refused. A
    // refused show spends the loaded ad too.
    const bool ready = IsReady(format, unitId);
    // A shown ad is spent: the next one must be loaded.
    unit.loaded = false;
    if (!ready) {
        Report(format, "displayFailed", InfoOf(format, false), "AD_NOT_READY");
        return;
    }
    if (format == AdFormat::Rewarded) {
        // Counted before the show because InfoOf builds the creative name from it: the first ad
        // shown reports "local-1".
        ++unit.served;
        rewarded_->Show(placement);
        return;
    }
    ShowInterstitial();
}

void LocalAdMediation::ShowInterstitial() {
    // A display failure leaves before the count and the showing flag change, so no hidden report
    // follows.
    if (interstitialMode_ == InterstitialMode::Fail) {
        Report(AdFormat::Interstitial, "displayFailed", InfoOf(AdFormat::Interstitial, false), "DISPLAY_FAILED");
        return;
    }
    ++interstitialUnit_.served;
    interstitialShowing_ = true;
    Report(AdFormat::Interstitial, "displayed", InfoOf(AdFormat::Interstitial, false));
    Report(AdFormat::Interstitial, "revenuePaid", InfoOf(AdFormat::Interstitial, true));
    // With a sheet on screen, hidden is reported later, from SheetAnswered.
    if (interstitialMode_ == InterstitialMode::Sandbox && SandboxSheets::Presented()) {
        SandboxSheets::Show({.kind = SandboxSheets::Kind::InterstitialAd,
                             .title = SandboxSheets::AdTitle,
                             .product = {},
                             .price = {},
                             .seconds = SandboxSheets::InterstitialCloseAfter,
                             .closableAfter = SandboxSheets::InterstitialCloseAfter},
                            *this);
        return;
    }
    // Sandbox gets here only when no sheet can be presented. Hold skips this and stays showing
    // until CompleteInterstitial.
    if (interstitialMode_ == InterstitialMode::Watch || interstitialMode_ == InterstitialMode::Sandbox)
        HideInterstitial();
}

void LocalAdMediation::CompleteInterstitial() {
    // The sheet goes first, so it is no longer up when listeners hear that the ad is hidden.
    SandboxSheets::Withdraw(*this);
    if (interstitialShowing_) HideInterstitial();
}

void LocalAdMediation::HideInterstitial() {
    // Cleared before the report, so a listener that loads the next interstitial on hidden can find
    // it ready.
    interstitialShowing_ = false;
    Report(AdFormat::Interstitial, "hidden", InfoOf(AdFormat::Interstitial, false));
}

// The placement is the one from the last Show, so a loaded report carries the previous show's
// placement, or none before the first. `paid` changes only the revenue: 0.001 or 0.
AdInfo LocalAdMediation::InfoOf(AdFormat format, bool paid) const {
    const auto& unit = unitOf(format);
    AdInfo info;
    info.AdUnitIdentifier = unit.unit;
    info.Format = FormatName(format);
    info.NetworkName = NetworkName;
    info.NetworkPlacement = unit.unit;
    info.Placement = unit.placement;
    info.CreativeIdentifier = "local-" + std::to_string(unit.served);
    info.WaterfallName = "Default Waterfall";
    info.Revenue = paid ? SimulatedRevenue : 0;
    return info;
}

// `call` both names the record line and picks the event; a name outside the chain below would be
// recorded without raising anything. Recording first keeps the lines in order when a listener
// calls back into the SDK.
void LocalAdMediation::Report(AdFormat format, std::string_view call, const AdInfo& info, const std::string& error) {
    nlohmann::ordered_json fields = {
        {"format", info.Format},       {"unit", info.AdUnitIdentifier},       {"network", info.NetworkName},
        {"placement", info.Placement}, {"creative", info.CreativeIdentifier}, {"waterfall", info.WaterfallName}};
    if (call == "revenuePaid") {
        fields["revenue"] = info.Revenue;
        fields["countryCode"] = Country;
    }
    if (!error.empty()) fields["error"] = error;
    record_.add(call, std::move(fields));
    auto& events = Events(format);
    if (call == "loaded")
        events.OnLoaded.raise(info.AdUnitIdentifier, info);
    else if (call == "displayed")
        events.OnDisplayed.raise(info.AdUnitIdentifier, info);
    else if (call == "revenuePaid")
        events.OnRevenuePaid.raise(info.AdUnitIdentifier, info);
    else if (call == "rewardReceived")
        events.OnRewardReceived.raise(info.AdUnitIdentifier, info);
    else if (call == "hidden")
        events.OnHidden.raise(info.AdUnitIdentifier, info);
    else if (call == "displayFailed")
        events.OnDisplayFailed.raise(info.AdUnitIdentifier, error, info);
}

}  // namespace platform::services
