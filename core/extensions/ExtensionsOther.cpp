/*
 * Runs a callback under a catch-all; the empty check throws inside the try, so both failures reach
 * one log call.
 */
#include "core/extensions/ExtensionsOther.h"

#include <stdexcept>

#include "core/log/Log.h"

namespace brintel::extensions {

void ExtensionsOther::InvokeSafe(const std::function<void()>& action) {
    try {
        if (!action) throw std::invalid_argument("action");
        action();
    } catch (...) {
        qdebug::Log::Exception(std::current_exception());
    }
}

}  // namespace brintel::extensions
