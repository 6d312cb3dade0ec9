/*
 * Runs a blocking libcurl transfer that another thread can cut short. The performing thread
 * registers its multi handle, then alternates between driving the transfer and waiting; an abort
 * sets a lasting flag and wakes the registered handles. One mutex guards both the flag and the
 * set.
 */
#include "platform/net/AbortableTransfer.h"

namespace platform::net {

void TransferAbort::abort() {
    std::lock_guard lock(mutex_);
    aborted_ = true;
    // A wake-up sent before the transfer waits ends its next wait instead.
    for (CURLM* multi : running_) curl_multi_wakeup(multi);
}

bool TransferAbort::aborted() const {
    std::lock_guard lock(mutex_);
    return aborted_;
}

CURLcode TransferAbort::perform(CURL* easy) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    {
        std::lock_guard lock(mutex_);
        // Flag test and registration share one lock, so an abort either is seen here or finds the
        // handle in the set.
        if (aborted_) {
            curl_multi_cleanup(multi);
            return CURLE_ABORTED_BY_CALLBACK;
        }
        running_.insert(multi);
    }
    CURLcode result = curl_multi_add_handle(multi, easy) == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
    while (result == CURLE_OK) {
        if (aborted()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            // Stands if no completion message for this handle turns up.
            result = CURLE_RECV_ERROR;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) result = CURLE_FAILED_INIT;
    }
    {
        // Unregistered before the cleanup below, so abort() cannot wake a freed handle.
        std::lock_guard lock(mutex_);
        running_.erase(multi);
    }
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    return result;
}

}  // namespace platform::net
