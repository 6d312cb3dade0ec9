#pragma once
// A data model of the data layer (a field table, a version, a Set from another instance) bound to
// the cloud-save port, so that a feature's model reaches its storage adapter with one line at the
// place that builds both: its class name, the model, and how the full backup object writes it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "online/cloudsave/CloudSaveModel.h"
#include "online/cloudsave/NakamaStorageAdapter.h"
#include "platform/json/Json.h"

namespace ombrix::nakama {

template <class T>
class CloudSaveModelBinding final : public ICloudSaveModel {
public:
    using PropertyWriter = std::function<platform::Json(const T&)>;

    CloudSaveModelBinding(std::string typeName, std::shared_ptr<T> model, PropertyWriter propertyJson)
        : _typeName(std::move(typeName)), _model(std::move(model)), _propertyJson(std::move(propertyJson)) {}

    std::string TypeName() const override { return _typeName; }
    int Version() const override { return _model->version(); }
    std::string SaveFileJson() const override { return platform::toJsonText(*_model); }
    std::shared_ptr<ICloudSaveModel> ParseSaveFileJson(std::string_view text) const override {
        auto copy = nakama::ParseSaveFileJson<T>(text);
        if (!copy) return nullptr;
        return std::make_shared<CloudSaveModelBinding>(_typeName, std::move(copy), _propertyJson);
    }
    void Set(const ICloudSaveModel& copy) override {
        const auto* same = dynamic_cast<const CloudSaveModelBinding*>(&copy);
        if (!same) throw std::invalid_argument("the copy is not a " + _typeName);
        _model->Set(*same->_model);
    }
    platform::Json PropertyJson() const override {
        return _propertyJson ? _propertyJson(*_model) : platform::Json::object();
    }
    const std::shared_ptr<T>& Model() const { return _model; }

private:
    std::string _typeName;
    std::shared_ptr<T> _model;
    PropertyWriter _propertyJson;
};

}  // namespace ombrix::nakama
