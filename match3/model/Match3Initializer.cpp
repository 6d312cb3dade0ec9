#include "match3/model/Match3Initializer.h"

#include <utility>

#include "match3/model/LevelContent.h"
#include "match3/model/LevelContentStorage.h"
#include "match3/runtime/UIRefresh.h"

namespace ombrix::gameplay::match3 {

Match3Initializer::Match3Initializer(std::shared_ptr<platform::Instantiator> instantiator)
    : _instantiator(std::move(instantiator)) {
    Initialize();
}

void Match3Initializer::Initialize() {
    // The process keeps one prototype storage; touching it here loads it before any board is
    // built rather than in the middle of the first board's build.
    (void)LevelContent::storage().items();
    UIRefresh::Initialize();
    isInitialized_ = true;
}

}  // namespace ombrix::gameplay::match3
