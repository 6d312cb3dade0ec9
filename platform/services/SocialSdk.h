#pragma once
// The social network's SDK: initialised once with a callback for the end of its start and one for
// the SDK hiding or showing the game, then told of each app activation.
//
// ScriptedSocialSdk is the substitute of a game without it. An available SDK answers a start when
// it is told to (Answer), or on the main thread's next drain when it is given the queue: it
// becomes initialised, then calls the start's callback. An unavailable one never answers. Every
// call is recorded.
#include <functional>
#include <memory>

#include "platform/base/MainThreadQueue.h"
#include "platform/services/SdkRecord.h"

namespace platform::services {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
};

class ScriptedSocialSdk final : public SocialSdk {
public:
    // Without a queue, an available SDK waits for Answer.
    explicit ScriptedSocialSdk(bool available = true, MainThreadQueue* queue = nullptr)
        : available_(available), queue_(queue) {}
    ~ScriptedSocialSdk() override { *alive_ = false; }
    ScriptedSocialSdk(const ScriptedSocialSdk&) = delete;
    ScriptedSocialSdk& operator=(const ScriptedSocialSdk&) = delete;

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity) override;
    void ActivateApp() override { record_.add("activateApp"); }

    // Ends the start waiting, when the SDK is available.
    void Answer();
    // The SDK was already up before the game asked (another part of the app started it).
    void MarkInitialized() { initialized_ = true; }
    const SdkRecord& record() const { return record_; }

private:
    bool available_;
    MainThreadQueue* queue_;
    bool initialized_ = false;
    std::function<void()> pendingInit_;
    std::function<void(bool)> onHideUnity_;
    SdkRecord record_{"social"};
    // An answer posted to the queue may be drained after the SDK is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::services
