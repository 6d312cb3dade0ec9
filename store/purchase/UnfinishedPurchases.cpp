/*
 * Keeps a list of purchases in memory, oldest first, and mirrors it to a JSON file after each
 * change. A purchase enters through Start without a transaction, gets one in Bind, and leaves
 * through Finish, or through Forget if nothing was delivered. PackageOf answers from memory alone.
 * The constructor fills the list from the file, so what an earlier run saved is known before the
 * first call.
 */
#include "store/purchase/UnfinishedPurchases.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"

namespace ombrix::store {

namespace {

constexpr const char* Tag = "UnfinishedPurchases | ";

// Null stands for any package that is not an object, does not read, or is not valid, so callers
// need one check only.
std::shared_ptr<const data::ConsumableData> ReadPackage(const platform::Json& json) {
    if (!json.is_object()) return nullptr;
    auto items = std::make_shared<data::ConsumableData>();
    platform::JsonReadIssues issues;
    if (!platform::readJsonValue(json, *items, &issues) || !items->IsValid()) return nullptr;
    return items;
}

std::optional<std::string> ReadText(const platform::Json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

UnfinishedPurchases::UnfinishedPurchases(std::filesystem::path file) : file_(std::move(file)) {
    const bool dataFolder = file_.empty();
    // The old file is looked for only when the default path is used; a caller's own path reads
    // that file alone.
    if (dataFolder) file_ = platform::files::persistentDataPath() / FileName;
    Load();
    if (dataFolder) LoadOld(platform::files::persistentDataPath() / OldFileName);
}

void UnfinishedPurchases::Start(const std::string& productId, const data::ConsumableData& package) {
    // Forgetting first frees the product's own slot: with 64 entries, one of them this product's
    // start, 63 remain and no other purchase is dropped.
    Forget(productId);
    if (entries_.size() >= MaxEntries) {
        platform::Log::warning(std::string(Tag) + "too many unfinished purchases: the oldest, of " +
                               entries_.front().productId + ", is no longer kept");
        entries_.erase(entries_.begin());
    }
    // A copy is kept, so the entry does not share the caller's object.
    entries_.push_back({productId, {}, package.Copy()});
    Save();
}

void UnfinishedPurchases::Bind(const std::string& productId, const std::string& transactionId,
                               std::shared_ptr<const data::ConsumableData> package) {
    if (transactionId.empty() || !package) return;
    const auto own = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.transactionId == transactionId; });
    // A transaction delivered twice keeps the package of its first binding, and nothing is
    // written.
    if (own != entries_.end()) return;
    const auto start = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.transactionId.empty() && entry.productId == productId;
    });
    // The start becomes the bound entry: it is removed and added again at the end, so it then
    // counts as the newest. The package may be the one this start held; the shared pointer keeps
    // it alive.
    if (start != entries_.end()) entries_.erase(start);
    if (entries_.size() >= MaxEntries) entries_.erase(entries_.begin());
    entries_.push_back({productId, transactionId, std::move(package)});
    Save();
}

std::shared_ptr<const data::ConsumableData> UnfinishedPurchases::PackageOf(const std::string& productId,
                                                                           const std::string& transactionId) const {
    // Transactions are matched over the whole list before any start is considered. With a start of
    // A listed ahead of A bound to t1, asking for t1 gives the second package. A transaction kept
    // under another product gives null and does not fall through to the starts.
    for (const auto& entry : entries_)
        if (!transactionId.empty() && entry.transactionId == transactionId)
            return entry.productId == productId ? entry.package : nullptr;
    for (const auto& entry : entries_)
        if (entry.transactionId.empty() && entry.productId == productId) return entry.package;
    return nullptr;
}

void UnfinishedPurchases::Finish(const std::string& transactionId) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& entry) { return entry.transactionId == transactionId; });
    if (entries_.size() != before) Save();
}

void UnfinishedPurchases::Forget(const std::string& productId) {
    const auto before = entries_.size();
    std::erase_if(entries_,
                  [&](const Entry& entry) { return entry.transactionId.empty() && entry.productId == productId; });
    // The file is rewritten only when something was removed.
    if (entries_.size() != before) Save();
}

void UnfinishedPurchases::Load() {
    const auto read = platform::files::readTextFile(file_, MaxBytes);
    if (!read.text) return;
    const auto document = platform::parseJson(*read.text);
    const bool readable =
        document && document->is_object() && document->contains("purchases") && (*document)["purchases"].is_array();
    if (!readable) {
        // Moved away before any later Save would write to the same path and replace its content.
        platform::Log::error(std::string(Tag) + "the unfinished purchases cannot be read; the file is set aside");
        (void)platform::files::setAside(file_);
        return;
    }
    size_t skipped = 0;
    for (const auto& json : (*document)["purchases"]) {
        if (entries_.size() >= MaxEntries) break;
        const auto product = json.is_object() ? ReadText(json, "productId") : std::nullopt;
        const auto transaction = json.is_object() ? ReadText(json, "transactionId") : std::nullopt;
        auto package = json.is_object() && json.contains("package") ? ReadPackage(json["package"]) : nullptr;
        // An empty transaction is accepted, as it marks a start; a missing one is not. One bad
        // entry is skipped without losing the others.
        if (!product || product->empty() || !transaction || !package) {
            ++skipped;
            continue;
        }
        entries_.push_back({*product, *transaction, std::move(package)});
    }
    if (skipped > 0)
        platform::Log::error(std::string(Tag) + std::to_string(skipped) +
                             " unfinished purchases cannot be read and are left out");
}

void UnfinishedPurchases::LoadOld(const std::filesystem::path& old) {
    const auto read = platform::files::readTextFile(old, 64 * 1024);
    if (!read.text) return;
    const auto document = platform::parseJson(*read.text);
    const auto product = document && document->is_object() ? ReadText(*document, "productId") : std::nullopt;
    // A product is found only in a document that is an object, so testing it also covers the
    // access to the document.
    auto package = product && document->contains("package") ? ReadPackage((*document)["package"]) : nullptr;
    if (product && !product->empty() && package) {
        Forget(*product);
        entries_.push_back({*product, {}, std::move(package)});
        // Saved before the old file is removed: a crash in between leaves the old file to be read
        // again, and Forget then prevents a second start.
        Save();
    }
    std::error_code error;
    // The error code overload reports a failed removal without throwing; the result is ignored.
    std::filesystem::remove(old, error);
}

void UnfinishedPurchases::Save() const {
    platform::Json list = platform::Json::array();
    for (const auto& entry : entries_)
        list.push_back({{"productId", entry.productId},
                        {"transactionId", entry.transactionId},
                        {"package", platform::toJson(*entry.package)}});
    platform::Json document = platform::Json::object();
    document["purchases"] = std::move(list);
    const auto error = platform::files::writeTextFileAtomically(file_, document.dump());
    // A failed write is only logged; the entries stay in memory and go out with the next Save.
    if (!error.empty())
        platform::Log::error(std::string(Tag) + "the unfinished purchases could not be written: " + error);
}

}  // namespace ombrix::store
