#pragma once
// The level context the analytics adapters add to an event as its default parameters, read at
// the moment of the call.
#include <cstdint>
#include <memory>

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombanalytics {

class IDefaultParameterProvider {
public:
    virtual ~IDefaultParameterProvider() = default;
    virtual int32_t CurrentLevel() const = 0;
    virtual int32_t LevelName() const = 0;
    virtual int32_t SubLevel() const = 0;
    virtual int32_t RevisionNumber() const = 0;
};

// The provider over the player's progress: the current level, its sub-level count and its record
// revision; a level has no name of its own, so LevelName is always 0.
class AnalyticsEventDefaultParameterMiddleMan final : public IDefaultParameterProvider {
public:
    explicit AnalyticsEventDefaultParameterMiddleMan(std::shared_ptr<const ombrix::data::CoreDataModel> coreData)
        : coreData_(std::move(coreData)) {}
    int32_t CurrentLevel() const override;
    int32_t LevelName() const override { return 0; }
    int32_t SubLevel() const override;
    int32_t RevisionNumber() const override;

private:
    std::shared_ptr<const ombrix::data::CoreDataModel> coreData_;
};

}  // namespace ombanalytics
