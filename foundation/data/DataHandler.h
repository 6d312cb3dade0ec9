#pragma once
// The file store of one data model: it loads the model once from its enciphered file, and
// saves the whole model again after every change (it subscribes its Save to the model's
// OnChanged). Concrete handlers override Load by one pattern: answer the model already held;
// else read the file when it exists; else build the model's defaults, which write no file
// until their first change.
//
// A save never leaves a half-written file: the text goes through a flushed temporary file that
// is renamed over the old one. A file that cannot be read, deciphered or parsed is set aside
// with one log line and the concrete handler starts from its defaults.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/ModelFile.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"

namespace ombrix::data {

template <class T>
class DataHandler {
    static_assert(std::is_base_of_v<IHasOnChangedEvent<T>, T>);

public:
    // Builds the file's path and the cipher; makes the "PD" folder on the first handler of this
    // model type (again when the data folder itself has changed since). Reads nothing.
    explicit DataHandler(std::string_view fileName)
        : FilePath(ModelFile::pathFor(fileName)), Encryptor(DataCipherSettings::key()) {
        createPdDirectoryOnce();
    }
    virtual ~DataHandler() = default;
    DataHandler(const DataHandler&) = delete;
    DataHandler& operator=(const DataHandler&) = delete;

    // The base reading: the model from the file, with Save subscribed to its changes; null when
    // the file was damaged and set aside.
    virtual std::shared_ptr<T> Load() {
        const auto document = ModelFile::readDocument(FilePath, Encryptor, handlerName());
        fileLeftUnread_ = document.leftUnread;
        if (!document.json) return nullptr;
        auto model = std::make_shared<T>();
        platform::readJsonValue(*document.json, *model);
        Data = model;
        SubscribeSave(model);
        platform::Log::info(handlerName() + " | Read successful.");
        return Data;
    }

    // Writes the whole model. On failure the error is logged, Data goes back to the model held
    // before and nothing is raised; the file keeps its previous content.
    // A file that could not be read this run is never written over: the player's progress may
    // be in it. The changes live in memory, with one line on the first of them.
    virtual void Save(std::shared_ptr<T> data) {
        if (FilePath.empty() || !data) return;
        if (fileLeftUnread_) {
            if (!saveRefusalLogged_)
                platform::Log::error(handlerName() + " | Write skipped: " + FilePath.filename().string() +
                                     " could not be read in this run, so it is not written over.");
            saveRefusalLogged_ = true;
            return;
        }
        auto previous = Data;
        try {
            const auto text = Encryptor.EncryptString(platform::toJsonText(*data));
            const auto error = platform::files::writeTextFileAtomically(FilePath, text, WriteHook());
            if (!error.empty()) throw std::runtime_error(error);
            platform::Log::info(handlerName() + " | Write successful.");
            Data = data;
            OnDataSaved.raise(*data);
        } catch (const std::exception& e) {
            platform::Log::error(handlerName() + " | Write failed: " + e.what());
            Data = previous;
        }
    }

    const std::shared_ptr<T>& data() const { return Data; }
    const std::filesystem::path& filePath() const { return FilePath; }

    // Raised after each successful save with the saved model.
    platform::Event<T&> OnDataSaved;

    // Whether the "PD" folder has been made for this model type in this run.
    struct CreatedPdDirectory {
        static inline bool IsPdDirectoryCreated = false;
        // The data folder the flag was set for: tests and a changed VELMORA_DATA move it.
        static inline std::filesystem::path CreatedFor;
    };

protected:
    // The handler's class name, which starts its log lines ("CoreDataHandler | Read successful.").
    virtual std::string handlerName() const = 0;

    // Every later change of the model saves it. The subscription lasts as long as the handler.
    void SubscribeSave(const std::shared_ptr<T>& model) {
        saveConnections_ += model->OnChanged().connect([this, weak = std::weak_ptr<T>(model)](T&, const T&) {
            if (auto current = weak.lock()) Save(current);
        });
    }
    // Saves whatever model the handler holds now.
    void SaveData() { Save(Data); }

    // Runs inside each write, after the new text is on the disk under its temporary name and
    // before it replaces the file. None in the game; a test throws from it to play a crash there.
    virtual platform::files::BeforeRename WriteHook() const { return {}; }

    bool FileExists() const {
        std::error_code ignored;
        return std::filesystem::exists(FilePath, ignored);
    }

    std::filesystem::path FilePath;
    const OmbEncryptor Encryptor;
    std::shared_ptr<T> Data;
    platform::ConnectionList saveConnections_;

private:
    bool fileLeftUnread_ = false;
    bool saveRefusalLogged_ = false;

    void createPdDirectoryOnce() {
        const auto folder = FilePath.parent_path();
        if (CreatedPdDirectory::IsPdDirectoryCreated && CreatedPdDirectory::CreatedFor == folder) return;
        if (platform::files::ensureFolder(folder)) {
            CreatedPdDirectory::IsPdDirectoryCreated = true;
            CreatedPdDirectory::CreatedFor = folder;
        }
    }
};

}  // namespace ombrix::data
