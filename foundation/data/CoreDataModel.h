#pragma once
// The player's progress as a saved model: the level played next, the highest unlocked level,
// the buyer and test-user flags, the rating given, the current level's record revision and
// board count, the fails at the current level, the last time the game was paused and the
// cloud-save version.
//
// Setters raise OnChanged (model, copy before) even for an unchanged value, except
// UnlockedLevel, LevelFailCount and IsTestUser, which ignore an unchanged one. Turning the
// test-user flag announces OnChangingTestUser (updated copy, old copy) before the flag is
// stored, so the game-server sign-in hears of it before the change is saved.
#include <cstdint>
#include <memory>

#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasSetter.h"
#include "foundation/data/IHasVersion.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {

class CoreDataModel final : public IHasOnChangedEvent<CoreDataModel>,
                            public IHasSetter<CoreDataModel>,
                            public IHasVersion {
public:
    // (updatedData, oldData).
    using OnChangingTestUserHandler = platform::Event<const CoreDataModel&, const CoreDataModel&>;

    CoreDataModel() = default;
    // Every member, the version included, without handlers.
    CoreDataModel(const CoreDataModel& other);
    CoreDataModel& operator=(const CoreDataModel&) = delete;

    int currentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int value);
    bool isBuyer() const { return _isBuyer; }
    void SetIsBuyer(bool value);
    bool isTestUser() const { return _isTestUser; }
    void SetIsTestUser(bool value);
    int unlockedLevel() const { return _unlockedLevel; }
    void SetUnlockedLevel(int value);
    int ratingByUser() const { return _ratingByUser; }
    void SetRatingByUser(int value);
    int currentLevelRevision() const { return _currentLevelRevision; }
    void SetCurrentLevelRevision(int value);
    int currentLevelSubLevels() const { return _currentLevelSubLevels; }
    void SetCurrentLevelSubLevels(int value);
    int levelFailCount() const { return _levelFailCount; }
    void SetLevelFailCount(int value);
    int64_t lastAppQuitDate() const { return _lastAppQuitDate; }
    void SetLastAppQuitDate(int64_t value);
    int version() const override { return _version; }

    // Takes every member of other, the version included; one OnChanged.
    void Set(const CoreDataModel& other) override;
    std::shared_ptr<CoreDataModel> Copy() const { return std::make_shared<CoreDataModel>(*this); }

    OnChangeHandler& OnChanged() override { return onChanged_; }
    OnChangingTestUserHandler& OnChangingTestUser() { return onChangingTestUser_; }

    static const platform::JsonFields<CoreDataModel>& jsonFields();

private:
    template <class M>
    void Store(M CoreDataModel::*member, M value);
    template <class M>
    void StoreIfChanged(M CoreDataModel::*member, M value);
    void CopyValuesFrom(const CoreDataModel& other);

    int _currentLevel = 1;
    bool _isBuyer = false;
    bool _isTestUser = false;
    int _unlockedLevel = 0;
    int _ratingByUser = 0;
    int _currentLevelRevision = 0;
    int _currentLevelSubLevels = 0;
    int _levelFailCount = 0;
    int64_t _lastAppQuitDate = 0;
    int _version = 0;
    OnChangeHandler onChanged_;
    OnChangingTestUserHandler onChangingTestUser_;
};

}  // namespace ombrix::data
