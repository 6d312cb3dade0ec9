/*
 * Keeps the quit request in one process-wide atomic flag, so it can be set and polled from
 * different threads.
 */
#include "platform/base/QuitRequest.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> requested{false};
}

void QuitRequest::Request() { requested.store(true); }
bool QuitRequest::Requested() { return requested.load(); }
void QuitRequest::Clear() { requested.store(false); }

}  // namespace platform
