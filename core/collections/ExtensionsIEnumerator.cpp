#include "core/collections/ExtensionsIEnumerator.h"

#include <numeric>

namespace brintel::extensions {

std::vector<size_t> ExtensionsIEnumerator::ShuffleOrder(size_t n, utilities::QRandom* generator,
                                                        std::optional<std::string_view> key) {
    std::vector<size_t> index(n);
    std::iota(index.begin(), index.end(), size_t{0});
    if (n < 2) return index;
    utilities::QRandom& given = generator ? *generator : utilities::QRandom::main();
    std::optional<utilities::QRandom> child;
    if (key && !key->empty()) child = given.NewRandom(*key);
    utilities::QRandom& g = child ? *child : given;
    for (size_t k = n - 1; k >= 1; --k) {
        const auto j = static_cast<size_t>(g.Range(0, static_cast<int32_t>(k) - 1));
        std::swap(index[k], index[j]);
    }
    return index;
}

namespace {

// Steps the routine, walking each nested routine in its place; pauses when the gate grants.
class Completion final : public platform::IEnumerator {
public:
    Completion(platform::Enumerator routine, utilities::DelayedAccess* access) : access_(access) {
        if (routine) stack_.push_back(std::move(routine));
    }

    bool MoveNext() override {
        try {
            return step();
        } catch (...) {
            // A failure ends the whole run: the parents of the failed routine are let go at
            // once (their locals released) and are never resumed as if it had ended well.
            stack_.clear();
            throw;
        }
    }

private:
    bool step() {
        while (!stack_.empty()) {
            auto top = stack_.back();
            if (!top->MoveNext()) {
                stack_.pop_back();
                // A finished nested routine completes its parent's step.
                if (stack_.empty()) return false;
            } else if (auto nested = top->Current().routine) {
                stack_.push_back(std::move(nested));
                continue;
            }
            if (access_ && access_->GetAccess()) return true;
        }
        return false;
    }

    std::vector<platform::Enumerator> stack_;
    utilities::DelayedAccess* access_;
};

// Shows each value of the source to the initializer before exposing it.
class Initialization final : public platform::IEnumerator {
public:
    Initialization(platform::Enumerator source, std::function<void(const platform::Instruction&)> initializer)
        : source_(std::move(source)), initializer_(std::move(initializer)) {}

    bool MoveNext() override {
        if (!source_) throw std::invalid_argument("collection");
        if (!source_->MoveNext()) return false;
        current_ = source_->Current();
        if (initializer_) initializer_(current_);
        return true;
    }
    const platform::Instruction& Current() const override { return current_; }

private:
    platform::Enumerator source_;
    std::function<void(const platform::Instruction&)> initializer_;
    platform::Instruction current_;
};

}  // namespace

platform::Enumerator ExtensionsIEnumerator::Initialize(platform::Enumerator routine,
                                                       std::function<void(const platform::Instruction&)> initializer) {
    return std::make_shared<Initialization>(std::move(routine), std::move(initializer));
}

platform::Enumerator ExtensionsIEnumerator::Complete(platform::Enumerator routine, utilities::DelayedAccess* access) {
    return std::make_shared<Completion>(std::move(routine), access);
}

}  // namespace brintel::extensions
