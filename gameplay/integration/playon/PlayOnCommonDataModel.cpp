/*
 * Both setters go through Store, which writes the member and then raises the change event with the
 * new and the old state.
 */
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"

namespace ombrix::gameplay::integration {

// The event's subscribers are left behind: a copy carries the two values only.
PlayOnCommonDataModel::PlayOnCommonDataModel(const PlayOnCommonDataModel& other)
    : IHasOnChangedEvent<PlayOnCommonDataModel>(),
      _hasPlayerGetFreePlayOn(other._hasPlayerGetFreePlayOn),
      _gameFailCount(other._gameFailCount) {}

template <class M>
void PlayOnCommonDataModel::Store(M PlayOnCommonDataModel::*member, M value) {
    // Must be taken before the write. Setting a fail count of 1 to 3 hands handlers this model at
    // 3 and `old` at 1; setting an equal value raises the event too.
    const PlayOnCommonDataModel old(*this);
    this->*member = value;
    onChanged_.raise(*this, old);
}

void PlayOnCommonDataModel::SetHasPlayerGetFreePlayOn(bool value) {
    Store(&PlayOnCommonDataModel::_hasPlayerGetFreePlayOn, value);
}

void PlayOnCommonDataModel::SetGameFailCount(int32_t value) { Store(&PlayOnCommonDataModel::_gameFailCount, value); }

const platform::JsonFields<PlayOnCommonDataModel>& PlayOnCommonDataModel::jsonFields() {
    static const auto table = platform::JsonFields<PlayOnCommonDataModel>()
                                  .field("_hasPlayerGetFreePlayOn", &PlayOnCommonDataModel::_hasPlayerGetFreePlayOn)
                                  .field("_gameFailCount", &PlayOnCommonDataModel::_gameFailCount);
    return table;
}

}  // namespace ombrix::gameplay::integration
