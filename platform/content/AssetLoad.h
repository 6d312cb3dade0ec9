#pragma once
// The handle of one asset load. Content is local once downloaded, so a load reads its asset in
// the call that starts it and the handle is done when it is given out: the blocking wait returns
// at once, and the awaitable form answers on the next frame, as a loader that reads in the
// background would. A failed load holds no asset and says why. Releasing drops the asset for the
// holder; a released handle is no longer valid.
#include <memory>
#include <string>
#include <utility>

#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace platform {

template <class T>
class AssetLoad {
public:
    AssetLoad(std::shared_ptr<const T> result, std::string error)
        : result_(std::move(result)), error_(std::move(error)) {}

    bool isDone() const { return true; }
    bool isValid() const { return valid_; }
    const std::shared_ptr<const T>& Result() const { return result_; }
    const std::string& error() const { return error_; }
    const std::shared_ptr<const T>& WaitForCompletion() const { return result_; }
    // The tasks outlive the wait; the handle is held by the wait itself.
    static Task<std::shared_ptr<const T>> Await(std::shared_ptr<AssetLoad> load, FrameTasks& tasks) {
        co_await tasks.nextFrame();
        co_return load->result_;
    }
    void release() {
        valid_ = false;
        result_.reset();
    }

private:
    std::shared_ptr<const T> result_;
    std::string error_;
    bool valid_ = true;
};

}  // namespace platform
