/*
 * Copies the text into a member during construction, so later reads need no resource lookup.
 */
#include "foundation/common/CommitHashLoader.h"

#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/scene/Resources.h"

namespace ombrix::utilities::common {

CommitHashLoader::CommitHashLoader() {
    const auto text = platform::Resources::load<platform::TextAsset>("commit-hash");
    if (!text) {
        platform::Log::error("Failed to find commit hash.");
        return;
    }
    // Kept untrimmed: a line break at the end of the text stays in the value.
    commitHash_ = text->text;
}

}  // namespace ombrix::utilities::common
