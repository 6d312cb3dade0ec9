/*
 * Builds a shuffled index order and wraps routines in two lazy adapters, one that drives nested
 * routines to their end and one that shows each value to a callback first. Creating an adapter
 * steps nothing; the work happens inside its MoveNext.
 */
#include "core/ExtensionsIEnumerator.h"

#include <numeric>

namespace brintel::extensions {

std::vector<size_t> ExtensionsIEnumerator::ShuffleOrder(size_t n, utilities::QRandom* generator,
                                                        std::optional<std::string_view> key) {
    std::vector<size_t> index(n);
    std::iota(index.begin(), index.end(), size_t{0});
    // Also keeps n - 1 below from wrapping around when n is zero.
    if (n < 2) return index;
    utilities::QRandom& given = generator ? *generator : utilities::QRandom::main();
    std::optional<utilities::QRandom> child;
    // A non-empty key moves the draws to a child generator made from the given one; a null or
    // empty key draws from the given one itself.
    if (key && !key->empty()) child = given.NewRandom(*key);
    utilities::QRandom& g = child ? *child : given;
    // For n = 4 the bounds passed are 0 to 2, 0 to 1, then 0 to 0, so the last swap exchanges
    // places 1 and 0.
    for (size_t k = n - 1; k >= 1; --k) {
        const auto j = static_cast<size_t>(g.Range(0, static_cast<int32_t>(k) - 1));
        std::swap(index[k], index[j]);
    }
    return index;
}

namespace {

// Steps the routine, walking each nested routine in its place; pauses when the gate grants.
class Completion final : public IEnumerator {
public:
    Completion(std::shared_ptr<IEnumerator> routine, utilities::DelayedAccess* access)
        : access_(access) {
        if (routine) stack_.push_back(std::move(routine));
    }

    bool MoveNext() override {
        // Without a gate nothing pauses here, so a single call runs the whole routine and returns
        // false.
        while (!stack_.empty()) {
            auto top = stack_.back();
            if (!top->MoveNext()) {
                stack_.pop_back();
                // A finished nested routine completes its parent's step.
                if (stack_.empty()) return false;
            } else if (auto nested = IEnumerator::AsRoutine(top->Current())) {
                // The nested routine takes its first step at once, without asking the gate in
                // between.
                stack_.push_back(std::move(nested));
                continue;
            }
            if (access_ && access_->GetAccess()) return true;
        }
        return false;
    }

private:
    std::vector<std::shared_ptr<IEnumerator>> stack_;
    // Not owned: it must outlive this routine when not null.
    utilities::DelayedAccess* access_;
};

// Shows each value of the source to the initializer before exposing it.
class Initialization final : public IEnumerator {
public:
    Initialization(std::shared_ptr<IEnumerator> source, std::function<void(const std::any&)> initializer)
        : source_(std::move(source)), initializer_(std::move(initializer)) {}

    bool MoveNext() override {
        // A null source is reported at the first step, not at construction.
        if (!source_) throw std::invalid_argument("collection");
        if (!source_->MoveNext()) return false;
        current_ = source_->Current();
        if (initializer_) initializer_(current_);
        return true;
    }
    std::any Current() const override { return current_; }

private:
    std::shared_ptr<IEnumerator> source_;
    std::function<void(const std::any&)> initializer_;
    std::any current_;
};

}  // namespace

std::shared_ptr<IEnumerator> ExtensionsIEnumerator::Initialize(std::shared_ptr<IEnumerator> routine,
                                                               std::function<void(const std::any&)> initializer) {
    return std::make_shared<Initialization>(std::move(routine), std::move(initializer));
}

std::shared_ptr<IEnumerator> ExtensionsIEnumerator::Complete(std::shared_ptr<IEnumerator> routine,
                                                             utilities::DelayedAccess* access) {
    return std::make_shared<Completion>(std::move(routine), access);
}

}  // namespace brintel::extensions
