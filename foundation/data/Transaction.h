#pragma once
// One change of the inventory, all or nothing: the change set is applied to a copy of the list
// taken when the transaction is made, and the list itself changes (one Set, one OnChanged,
// which saves the inventory) only when no item the change touched went below zero. A
// transaction is made right before its one use and then dropped.
//
// Callers check the result and log their own failure line (transactionFailedLine) before
// skipping what would follow the change.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/data/IConsumableData.h"
#include "platform/base/Log.h"

namespace ombrix::data {

// "<className> (<method>) | Transaction failed.", the failure line of the game's callers.
inline std::string transactionFailedLine(std::string_view className, std::string_view method) {
    return std::string(className) + " (" + std::string(method) + ") | Transaction failed.";
}

template <class T>
class Transaction {
    static_assert(std::is_base_of_v<IConsumableData<T>, T>);

public:
    // The callback runs once, after the staged change is found valid and before it reaches the
    // list (the life system restarts its refill timer there).
    explicit Transaction(T& initialData, std::function<void()> callBack = {})
        : initialData(initialData), stagingData(initialData.Copy()), _callBack(std::move(callBack)) {}

    // A change set naming an item the list does not hold is refused before anything is staged:
    // such a grant or price would never reach the list, and must not be reported as done.
    bool AddThenCommit(const T& changeSet) {
        if (!holdsEveryName(changeSet)) return false;
        stage(changeSet);
        stagingData->Add(changeSet);
        return Commit();
    }
    bool RemoveThenCommit(const T& changeSet) {
        if (!holdsEveryName(changeSet)) return false;
        stage(changeSet);
        stagingData->Remove(changeSet);
        return Commit();
    }
    bool SetThenCommit(const T& changeSet) {
        stage(changeSet);
        stagingData->Set(changeSet);
        return Commit();
    }

    // True when the staged change reached the list.
    bool Commit() {
        try {
            if (!stagedIsValid()) {
                platform::Log::info("Transaction not valid data couldnt staging ");
                return false;
            }
            if (_callBack) _callBack();
            initialData.Set(*stagingData);
            return true;
        } catch (const std::exception& e) {
            platform::Log::error(std::string("Transaction exception!!!! ") + e.what());
            return false;
        }
    }

private:
    bool holdsEveryName(const T& changeSet) const {
        const auto missing = initialData.FirstMissingName(changeSet);
        if (missing.empty()) return true;
        platform::Log::error("Transaction refused: the inventory holds no item named " + missing);
        return false;
    }

    void stage(const T& changeSet) { touched_.push_back(changeSet.Copy()); }

    // Only the items this transaction touched are checked: an item that was already below zero
    // before must not block every later change of other items.
    bool stagedIsValid() const {
        for (const auto& changeSet : touched_) {
            if (!stagingData->IsValidFor(*changeSet)) return false;
        }
        return true;
    }

    T& initialData;
    std::shared_ptr<T> stagingData;
    std::function<void()> _callBack;
    std::vector<std::shared_ptr<T>> touched_;
};

}  // namespace ombrix::data
