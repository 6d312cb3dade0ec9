#pragma once
// The owner of one data model: it creates the model's handler and keeps the loaded (or
// default) model in Model, where the rest of the game reads it. A concrete provider calls
// PrepareDataHandler from its own constructor, which makes the handler and calls InitData.
#include <memory>

#include "foundation/data/DataHandler.h"

namespace ombrix::data {

template <class T>
class DataProvider {
public:
    virtual ~DataProvider() = default;
    DataProvider(const DataProvider&) = delete;
    DataProvider& operator=(const DataProvider&) = delete;

    std::shared_ptr<T> Model;

protected:
    DataProvider() = default;

    virtual void PrepareDataHandler() = 0;

    void InitData(std::shared_ptr<DataHandler<T>> dataHandler) {
        _dataHandler = std::move(dataHandler);
        Model = _dataHandler->Load();
    }

    const std::shared_ptr<DataHandler<T>>& dataHandler() const { return _dataHandler; }

private:
    std::shared_ptr<DataHandler<T>> _dataHandler;
};

}  // namespace ombrix::data
