#pragma once
// One error line for a content operation that did not succeed, labelled by the caller: the
// content system's own error when it gave one, an unknown reason when it failed without one,
// or an invalid handle. A succeeded operation says nothing.
#include <string>

#include "platform/content/ContentOperation.h"

namespace ombrix::utilities::assets {

class AsyncOperationHandleExtensions {
public:
    static void LogIfException(const platform::ContentOperation* handle, const std::string& label);
};

}  // namespace ombrix::utilities::assets
