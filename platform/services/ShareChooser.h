#pragma once
// The device's share chooser: a picture file and a text handed to the apps that can share them,
// under a chooser title. The game loses the focus while the chooser is up and gets it back when
// the player leaves it; OnApplicationFocus reports both.
//
// RecordedShareChooser stands in for the device's: it records each hand-off and gives the focus
// back when told (ReturnFocus), or by itself one frame later when it is given the frame timers
// (local play).
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/task/FrameTasks.h"

namespace platform::services {

struct ShareHandOff {
    std::string path;
    std::string text;
    std::string type;
    std::string title;

    bool operator==(const ShareHandOff&) const = default;
};

class IShareChooser {
public:
    virtual ~IShareChooser() = default;
    virtual void Open(const ShareHandOff& handOff) = 0;
    virtual bool HasFocus() const = 0;
    Event<bool> OnApplicationFocus;
};

class RecordedShareChooser final : public IShareChooser {
public:
    RecordedShareChooser() = default;
    explicit RecordedShareChooser(FrameTasks& nextFrame) : nextFrame_(&nextFrame) {}

    void Open(const ShareHandOff& handOff) override;
    bool HasFocus() const override { return hasFocus_; }
    void ReturnFocus();

    const std::vector<ShareHandOff>& handOffs() const { return handOffs_; }

private:
    FrameTasks* nextFrame_ = nullptr;
    Connection returning_;
    std::vector<ShareHandOff> handOffs_;
    bool hasFocus_ = true;
};

}  // namespace platform::services
