#pragma once
// The per-segment settings of the ads: a record holds one block per deep-link label and a block
// labelled "Default" as the fallback. Until the first load has settled an empty block is in force
// (everything off), then the block of the label asked for. A label asked for while a load runs is
// kept and loaded when that load ends, so the latest label always wins; a successful remote fetch
// forgets the block and loads the player's segment again.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/IRemoteConfig.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/task/Task.h"

namespace ombrix::store::ads {

inline constexpr const char* DefaultDeeplinkLabel = "Default";
// The preference that holds the player's segment.
inline constexpr const char* DeepLinkUserSegmentKey = "DeepLinkUserSegment";

// Block: a record of the segment's settings with a `DeepLinkLabel`. Blocks: reads the record's
// blocks once its initializer has settled (none when it has no record).
template <class Block>
class SegmentBlockLoader {
public:
    using Blocks = std::function<const std::vector<Block>*()>;
    using Settled = std::function<platform::Task<>()>;

    // `logPrefix` begins the line that names each label loaded.
    SegmentBlockLoader(std::string logPrefix, Settled settled, Blocks blocks,
                       std::shared_ptr<config::IRemoteConfig> remoteConfig, std::function<void()> loaded = {})
        : logPrefix_(std::move(logPrefix)),
          settled_(std::move(settled)),
          blocks_(std::move(blocks)),
          loaded_(std::move(loaded)),
          remoteConfig_(std::move(remoteConfig)) {}

    // Starts the load of "Default" and hears the remote fetch.
    void Start() {
        LoadData(DefaultDeeplinkLabel);
        if (remoteConfig_ && !remoteConfig_->IsFetchComplete())
            fetched_ = remoteConfig_->OnFetchCompleted([this](bool successful) { OnFetchCompleted(successful); });
    }

    platform::Task<> LoadData(const std::string& label) {
        if (task_.valid() && !task_.isCompleted()) {
            pending_ = label;
            return task_;
        }
        task_ = LoadDataInternal(label);
        // The kept label follows once the running load has ended.
        task_.onCompleted([this] {
            if (auto next = std::exchange(pending_, std::nullopt)) LoadData(*next);
        });
        return task_;
    }

    platform::Task<> InitializeTask() const { return task_; }
    // The block in force; none before the first load and after a fetch until the next load ends.
    const std::optional<Block>& current() const { return current_; }

private:
    void OnFetchCompleted(bool successful) {
        if (!successful) return;
        current_.reset();
        LoadData(platform::PlayerPrefs::GetString(DeepLinkUserSegmentKey, DefaultDeeplinkLabel));
    }

    platform::Task<> LoadDataInternal(std::string label) {
        platform::Log::info(logPrefix_ + label);
        if (!current_) {
            current_ = Block{};
            co_await settled_();
        }
        Apply(label);
        if (loaded_) loaded_();
    }

    void Apply(const std::string& label) {
        const std::vector<Block>* blocks = blocks_();
        if (!blocks) return;
        const Block* fallback = nullptr;
        for (const Block& block : *blocks) {
            if (block.DeepLinkLabel == label) {
                current_ = block;
                return;
            }
            if (!fallback && block.DeepLinkLabel == DefaultDeeplinkLabel) fallback = &block;
        }
        if (fallback) current_ = *fallback;
    }

    std::string logPrefix_;
    Settled settled_;
    Blocks blocks_;
    std::function<void()> loaded_;
    std::shared_ptr<config::IRemoteConfig> remoteConfig_;
    std::optional<Block> current_;
    std::optional<std::string> pending_;
    platform::Task<> task_;
    platform::Connection fetched_;
};

}  // namespace ombrix::store::ads
