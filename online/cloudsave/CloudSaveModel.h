#pragma once
// What cloud save needs of a data model that lives in a feature above the online layer (battle
// pass, endless treasure, piggy bank, tournaments, analytics facts): its class name, its version,
// its save-file JSON, a copy parsed from such a text, taking over a copy (the model's Set, which
// raises its change event and so saves it), and the property-name form the full backup object
// holds. The app binds each feature's model to it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace ombrix::nakama {

class ICloudSaveModel {
public:
    virtual ~ICloudSaveModel() = default;

    // The model's class name ("BattlePassDataModel"): it names the model in the adapters' logs
    // and its member of the backup object.
    virtual std::string TypeName() const = 0;
    virtual int Version() const = 0;
    // The JSON document the model's save file holds, under the fields' declared names.
    virtual std::string SaveFileJson() const = 0;
    // A detached copy read from a save-file JSON document; none when the text is not one. The
    // text is outside input: the reader bounds and validates it.
    virtual std::shared_ptr<ICloudSaveModel> ParseSaveFileJson(std::string_view text) const = 0;
    // Takes over a copy made by ParseSaveFileJson of the same model type.
    virtual void Set(const ICloudSaveModel& copy) = 0;
    // The model under its public property names, as the full backup object holds it.
    virtual platform::Json PropertyJson() const = 0;
};

}  // namespace ombrix::nakama
