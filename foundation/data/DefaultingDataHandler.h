#pragma once
// The Load every concrete handler shares: answer the model already held (a handler loads once);
// else read the file when it exists and is sound; else build the model's defaults, keep them
// and subscribe the save, so that no file is written until the first change. What an unfinished
// save left beside the file is removed first.
#include <memory>
#include <string_view>

#include "foundation/data/DataHandler.h"

namespace ombrix::data {

template <class T>
class DefaultingDataHandler : public DataHandler<T> {
public:
    using DataHandler<T>::DataHandler;

    std::shared_ptr<T> Load() override {
        if (this->Data) return this->Data;
        ModelFile::removeLeftoverTemporary(this->FilePath, this->handlerName());
        const bool saved = this->FileExists();
        if (saved) {
            if (auto loaded = DataHandler<T>::Load()) {
                ModelReady(loaded);
                return loaded;
            }
        }
        // A file that could not be used has had its own line.
        if (!saved) platform::Log::info(this->handlerName() + " | No saved file: a new player's record.");
        auto model = CreateDefaultData();
        this->Data = model;
        this->SubscribeSave(model);
        ModelReady(model);
        return model;
    }

protected:
    // The model of a player who has no file yet.
    virtual std::shared_ptr<T> CreateDefaultData() { return std::make_shared<T>(); }
    // Runs once the model is loaded or built, for subscriptions beyond the model's own event.
    virtual void ModelReady(const std::shared_ptr<T>&) {}
};

}  // namespace ombrix::data
