#pragma once
// The player's difficulty level: a small integer between the system's bounds, higher is harder.
// It is saved, enciphered, as "ldi" on every change; a player without the file starts at the
// initial level, and nothing is written before the first change. The bounds are the system's
// statics, set by the difficulty installer before any model is loaded.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasSetter.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

class LevelDifficultyDataModel final : public data::IHasOnChangedEvent<LevelDifficultyDataModel>,
                                       public data::IHasSetter<LevelDifficultyDataModel> {
public:
    static inline int32_t MinDifficultyLevel = 0;
    static inline int32_t MaxDifficultyLevel = 6;
    static inline int32_t InitialDifficultyLevel = 3;

    LevelDifficultyDataModel() = default;
    LevelDifficultyDataModel(const LevelDifficultyDataModel& other);
    LevelDifficultyDataModel& operator=(const LevelDifficultyDataModel&) = delete;

    int32_t DifficultyLevel() const { return _difficultyLevel; }
    // Clamped into the bounds; raises OnChanged also when the value stays.
    void SetDifficultyLevel(int32_t value);
    // Takes the other's level as it is (no clamp).
    void Set(const LevelDifficultyDataModel& other) override;
    std::shared_ptr<LevelDifficultyDataModel> Copy() const { return std::make_shared<LevelDifficultyDataModel>(*this); }

    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<LevelDifficultyDataModel>& jsonFields();

private:
    void Store(int32_t value);

    int32_t _difficultyLevel = 0;
    OnChangeHandler onChanged_;
};

class LevelDifficultyDataHandler final : public data::DefaultingDataHandler<LevelDifficultyDataModel> {
public:
    using DefaultingDataHandler<LevelDifficultyDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "LevelDifficultyDataHandler"; }
    std::shared_ptr<LevelDifficultyDataModel> CreateDefaultData() override;
};

class LevelDifficultyDataProvider final : public data::DataProvider<LevelDifficultyDataModel> {
public:
    explicit LevelDifficultyDataProvider(std::string fileName = "ldi") : fileName_(std::move(fileName)) {
        PrepareDataHandler();
    }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<LevelDifficultyDataHandler>(fileName_)); }

private:
    std::string fileName_;
};

}  // namespace ombrix::gameplay::integration
