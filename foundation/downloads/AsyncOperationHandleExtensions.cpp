/*
 * Sorts the outcome of a content operation into at most one error line, testing validity first,
 * then success, then error text, then bare failure.
 */
#include "foundation/downloads/AsyncOperationHandleExtensions.h"

#include "platform/base/Log.h"

namespace ombrix::utilities::assets {

void AsyncOperationHandleExtensions::LogIfException(const platform::ContentOperation* handle,
                                                    const std::string& label) {
    if (!handle || !handle->isValid()) {
        platform::Log::error(label + " | the content operation handle is invalid.");
        return;
    }
    if (handle->status() == platform::DownloadStatus::Succeeded) return;
    if (!handle->error().empty()) {
        platform::Log::error(label + " | the content system raised an exception: " + handle->error());
        return;
    }
    // An operation without error text that has neither succeeded nor failed logs nothing.
    if (handle->status() == platform::DownloadStatus::Failed)
        platform::Log::error(label + " | the content system failed for an unknown reason.");
}

}  // namespace ombrix::utilities::assets
