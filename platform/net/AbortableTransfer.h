#pragma once
// Transfers that their owner can end at once: each runs on a libcurl multi handle of its own,
// and abort() wakes every one of them out of its wait, so a client dying in front of a server
// that accepts and never answers ends now instead of when the transfer's time-out comes. A
// transfer started after the abort does not start.
#include <mutex>
#include <set>

#include <curl/curl.h>

namespace platform::net {

class TransferAbort {
public:
    // Ends every running transfer (CURLE_ABORTED_BY_CALLBACK) and every later one.
    void abort();
    bool aborted() const;

    // curl_easy_perform with the abort: the transfer's own options (time-outs included) hold.
    CURLcode perform(CURL* easy);

private:
    mutable std::mutex mutex_;
    bool aborted_ = false;
    std::set<CURLM*> running_;
};

}  // namespace platform::net
