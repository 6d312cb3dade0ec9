/*
 * Answers questions about registered classes by filtering the registry's lists: related modules
 * give the types, which are then tested against a base. The scans keep registration order, while
 * enumeration values are sorted. The Roman numerals and the main-thread mark stand apart from the
 * scans.
 */
#include "core/utilities/Utils.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace brintel::utilities {

namespace {
// Written once at start-up by the main thread, read from any thread afterwards.
std::atomic<std::thread::id> mainThread{};
}  // namespace

std::vector<const Assembly*> Utils::GetAllRelatedAssembies(const TypeInfo& context, bool wholeApplication) {
    const Assembly& own = context.Module();
    if (!wholeApplication) return {&own};
    std::vector<const Assembly*> related;
    for (const Assembly* module : own.Registry().Modules()) {
        // Only direct use counts: if C lists just B and B lists A, a scan from A takes A and B but
        // not C.
        if (module == &own || module->References(own.FullName())) related.push_back(module);
    }
    return related;
}

std::vector<const TypeInfo*> Utils::GetAllTypes(const TypeInfo& context, bool wholeApplication) {
    std::vector<const TypeInfo*> types;
    for (const Assembly* module : GetAllRelatedAssembies(context, wholeApplication)) {
        const auto own = module->GetTypes();
        types.insert(types.end(), own.begin(), own.end());
    }
    return types;
}

std::vector<const TypeInfo*> Utils::FindInheritorTypes(const TypeInfo& base, bool exclude, bool wholeApplication) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : GetAllTypes(base, wholeApplication)) {
        if (exclude && type == &base) continue;
        if (type->IsAssignableTo(base)) found.push_back(type);
    }
    return found;
}

bool Utils::IsInstanceReadyType(const TypeInfo* type) {
    // Passing does not promise a factory, so Create can still raise for such a class.
    return type && !type->IsAbstract() && !type->IsInterface() && !type->IsGenericParameter();
}

std::optional<std::vector<int64_t>> Utils::EnumValues(const TypeInfo& type) {
    if (!type.IsEnum()) return std::nullopt;
    std::vector<int64_t> values = type.EnumMembers();
    // Compared as unsigned, negative values come last: -1, 0, 5 is returned as 0, 5, -1.
    std::stable_sort(values.begin(), values.end(),
                     [](int64_t a, int64_t b) { return static_cast<uint64_t>(a) < static_cast<uint64_t>(b); });
    return values;
}

std::string Utils::ToRoman(int value) {
    if (value < 0 || value > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    // The order from large to small, with the subtractive pairs in their places, lets the greedy
    // loop work: 1994 gives M, CM, XC, IV.
    static constexpr std::pair<int, const char*> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string roman;
    for (const auto& [amount, letters] : kNumerals) {
        while (value >= amount) {
            roman += letters;
            value -= amount;
        }
    }
    return roman;
}

void Utils::SetMainThread() { mainThread.store(std::this_thread::get_id()); }

bool Utils::IsMainThread() {
    const std::thread::id recorded = mainThread.load();
    // A default id belongs to no thread, so until SetMainThread has run the answer is false on
    // every thread.
    return recorded != std::thread::id() && recorded == std::this_thread::get_id();
}

}  // namespace brintel::utilities
