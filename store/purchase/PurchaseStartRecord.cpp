/*
 * Stores one purchase start as a JSON object with a product id and a package, and reads it back
 * only if every part checks out. Write replaces the earlier start, so the file holds at most one.
 */
#include "store/purchase/PurchaseStartRecord.h"

#include <system_error>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"

namespace ombrix::store {

namespace {
constexpr const char* Tag = "PurchaseStartRecord | ";
}  // namespace

PurchaseStartRecord::PurchaseStartRecord(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) file_ = platform::files::persistentDataPath() / FileName;
}

void PurchaseStartRecord::Write(const std::string& productId, const data::ConsumableData& package) {
    platform::Json document = platform::Json::object();
    document["productId"] = productId;
    document["package"] = platform::toJson(package);
    // The atomic write keeps a crash from leaving half a document. A failed write is logged and
    // not reported to the caller.
    const auto error = platform::files::writeTextFileAtomically(file_, document.dump());
    if (!error.empty()) platform::Log::error(std::string(Tag) + "the purchase start could not be written: " + error);
}

std::optional<PurchaseStartRecord::Start> PurchaseStartRecord::Read() const {
    const auto read = platform::files::readTextFile(file_, MaxBytes);
    // No text simply means no start; the file is not set aside here, unlike content that is
    // refused below.
    if (!read.text) return std::nullopt;
    const auto document = platform::parseJson(*read.text);
    const auto refuse = [this]() -> std::optional<Start> {
        platform::Log::error(std::string(Tag) + "the purchase start cannot be read; the file is set aside");
        (void)platform::files::setAside(file_);
        return std::nullopt;
    };
    if (!document || !document->is_object()) return refuse();
    const auto id = document->find("productId");
    const auto package = document->find("package");
    if (id == document->end() || !id->is_string() || package == document->end() || !package->is_object())
        return refuse();
    auto items = std::make_shared<data::ConsumableData>();
    platform::JsonReadIssues issues;
    // Reading can succeed and still yield a package that breaks its own rules, so IsValid is asked
    // afterwards.
    if (!platform::readJsonValue(*package, *items, &issues) || !items->IsValid()) return refuse();
    return Start{id->get<std::string>(), std::move(items)};
}

void PurchaseStartRecord::Clear() {
    std::error_code error;
    // The error_code overload does not throw, and a file that is already gone is no error.
    std::filesystem::remove(file_, error);
}

}  // namespace ombrix::store
