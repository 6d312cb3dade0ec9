#pragma once
// The progress file ("crd") and the settings file ("sts"): the shared load pattern with the
// models' own defaults (current level 1; music and sound 100, vibration and notifications on).
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/SettingsDataModel.h"

namespace ombrix::data {

class CoreDataHandler : public DefaultingDataHandler<CoreDataModel> {
public:
    using DefaultingDataHandler<CoreDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "CoreDataHandler"; }
};

class SettingsDataHandler : public DefaultingDataHandler<SettingsDataModel> {
public:
    using DefaultingDataHandler<SettingsDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "SettingsDataHandler"; }
};

class CoreDataProvider final : public DataProvider<CoreDataModel> {
public:
    explicit CoreDataProvider(std::string fileName = "crd");

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

class SettingsDataProvider final : public DataProvider<SettingsDataModel> {
public:
    explicit SettingsDataProvider(std::string fileName = "sts");

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

}  // namespace ombrix::data
