#pragma once
// The ad-mediation SDK as the game's ads service drives it: a start with an SDK key and extra
// parameters, a mute switch, and for each format (interstitial, rewarded) load, readiness and show
// of an ad unit by placement name, with the SDK's reports: loaded, load failed (an error name),
// displayed, display failed, hidden, reward received (rewarded only) and revenue paid, each with
// the ad's unit, format, network, network placement, placement, creative, waterfall and revenue.
//
// No ad network is on this machine. LocalAdMediation is the substitute: its rewarded half is the
// LocalRewardedAds of the setting "ads.rewarded", its interstitial half follows the setting
// "ads.interstitial" ("sandbox", the shipped value: a shown ad is the test ad the window draws,
// closable after its first seconds, and without a window it is closed at once; "none": no fill,
// nothing ever shows; "watch": a shown ad is watched and closed at once; "hold": it stays on
// screen until CompleteInterstitial; "fail": it fails to display). The first loads of a format may be scripted to fail
// by error name. Every call it received and every report it made is a JSON line of its record; it never reports an
// impression, a reward or revenue it did not simulate.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/SandboxSheets.h"
#include "platform/services/SdkRecord.h"

namespace platform::services {

enum class AdFormat { Interstitial, Rewarded };

// What the SDK says of one ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string Format;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    std::string WaterfallName;
    double Revenue = 0;
};

// The reports of one format; the unit comes first in each.
struct AdFormatEvents {
    Event<const std::string&, const AdInfo&> OnLoaded;
    // (unit, error code name).
    Event<const std::string&, const std::string&> OnLoadFailed;
    Event<const std::string&, const AdInfo&> OnDisplayed;
    // (unit, error code name, ad).
    Event<const std::string&, const std::string&, const AdInfo&> OnDisplayFailed;
    Event<const std::string&, const AdInfo&> OnClicked;
    Event<const std::string&, const AdInfo&> OnHidden;
    Event<const std::string&, const AdInfo&> OnRewardReceived;
    Event<const std::string&, const AdInfo&> OnRevenuePaid;
};

class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;
    virtual void SetExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the SDK; OnSdkInitialized follows once it is up.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // The country the SDK's configuration placed the device in.
    virtual std::string CountryCode() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    AdFormatEvents& Events(AdFormat format) { return format == AdFormat::Interstitial ? interstitial_ : rewarded_; }
    Event<> OnSdkInitialized;

private:
    AdFormatEvents interstitial_;
    AdFormatEvents rewarded_;
};

class LocalAdMediation final : public AdMediationSdk, private SandboxSheets::Owner {
public:
    enum class InterstitialMode { None, Watch, Hold, Fail, Sandbox };
    static constexpr const char* InterstitialSetting = "ads.interstitial";
    // Comma-separated error names the first loads of the format fail with, in turn.
    static constexpr const char* InterstitialLoadFailuresSetting = "ads.interstitialLoadFailures";
    static constexpr const char* RewardedLoadFailuresSetting = "ads.rewardedLoadFailures";
    // The error of a load that finds no ad to serve.
    static constexpr const char* NoFill = "NO_FILL";
    static constexpr const char* NetworkName = "LocalNetwork";
    static constexpr const char* Country = "ZZ";
    // What one simulated impression pays, in US dollars.
    static constexpr double SimulatedRevenue = 0.001;

    // "sandbox", "none", "watch", "hold" or "fail"; any other text is logged and reads as "none".
    static InterstitialMode ParseInterstitialMode(std::string_view text);
    // The interstitial half and the scripted load failures as the settings say, over that
    // rewarded half.
    static std::shared_ptr<LocalAdMediation> FromSettings(std::shared_ptr<LocalRewardedAds> rewarded);

    LocalAdMediation(std::shared_ptr<LocalRewardedAds> rewarded, InterstitialMode interstitial);
    ~LocalAdMediation() override;
    LocalAdMediation(const LocalAdMediation&) = delete;
    LocalAdMediation& operator=(const LocalAdMediation&) = delete;

    void SetExtraParameter(const std::string& name, const std::string& value) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    std::string CountryCode() const override { return Country; }
    void SetMuted(bool muted) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    // The held interstitial is watched to its end and closed; without one nothing happens.
    void CompleteInterstitial();
    void SetInterstitialMode(InterstitialMode mode) { interstitialMode_ = mode; }
    // The next loads of the format fail with these error names, in turn.
    void ScriptLoadFailures(AdFormat format, std::vector<std::string> errorNames);
    bool Muted() const { return muted_; }
    const std::shared_ptr<LocalRewardedAds>& rewarded() const { return rewarded_; }
    const SdkRecord& record() const { return record_; }
    bool writeRecordTo(const std::filesystem::path& file) { return record_.writeTo(file); }

private:
    void SheetAnswered(SandboxSheets::Answer answer) override;
    struct Unit {
        bool loaded = false;
        std::string unit;
        std::string placement;
        std::deque<std::string> failures;
        int served = 0;
    };
    Unit& unitOf(AdFormat format) { return format == AdFormat::Interstitial ? interstitialUnit_ : rewardedUnit_; }
    const Unit& unitOf(AdFormat format) const {
        return format == AdFormat::Interstitial ? interstitialUnit_ : rewardedUnit_;
    }
    bool HasFill(AdFormat format) const;
    AdInfo InfoOf(AdFormat format, bool paid) const;
    void Report(AdFormat format, std::string_view call, const AdInfo& info, const std::string& error = {});
    void ShowInterstitial();
    void HideInterstitial();

    std::shared_ptr<LocalRewardedAds> rewarded_;
    InterstitialMode interstitialMode_;
    bool initialized_ = false;
    bool muted_ = false;
    bool interstitialShowing_ = false;
    Unit interstitialUnit_;
    Unit rewardedUnit_;
    ConnectionList heard_;
    SdkRecord record_{"adMediation"};
};

}  // namespace platform::services
