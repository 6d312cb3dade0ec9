/*
 * Pins down how the sequence, routine and dictionary helpers behave through their results, their
 * failure messages and the moments at which they call back. The fixtures come first: a small class
 * hierarchy held by shared pointers, in which one class is also a sequence, and a replayable
 * routine over fixed values. The tests then use counters and logs shared with callbacks to show
 * when work happens. Many sequences here are lazy, so the order of building, changing the source
 * and walking is part of what a test states.
 */
#include <gtest/gtest.h>

#include <any>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/ExtensionsIEnumerator.h"
#include "core/random/QRandom.h"
#include "core/utilities/DelayedAccess.h"
#include "platform/base/Clock.h"
#include "platform/base/InsertionMap.h"
#include "platform/routine/Routine.h"

namespace velmora_test {

using namespace brintel::extensions;
using brintel::ISequence;
using brintel::Sequence;
using brintel::utilities::QRandom;
using platform::IEnumerator;
using X = ExtensionsIEnumerator;

namespace {

struct LazyBase {
    virtual ~LazyBase() = default;
    int id = 0;
};
struct Chip : LazyBase {};
struct BigChip : Chip {};
struct Wall : LazyBase {};
// An element that is also a sequence, which lets tests nest sequences inside a list of ordinary
// elements.
struct Group : LazyBase, ISequence<std::shared_ptr<LazyBase>> {
    std::vector<std::shared_ptr<LazyBase>> members;
    Sequence<std::shared_ptr<LazyBase>> Elements() const override {
        // The walk runs over a copy, so members added after this call are not seen by the returned
        // sequence.
        auto copy = members;
        return Sequence<std::shared_ptr<LazyBase>>([copy]() -> Sequence<std::shared_ptr<LazyBase>>::Step {
            // The outer lambda makes a new counter whenever it is called, so a new walk starts at
            // 0. The counter sits behind a pointer because the step lambda is const and could not
            // change a captured number.
            auto i = std::make_shared<size_t>(0);
            return [copy, i]() -> std::optional<std::shared_ptr<LazyBase>> {
                if (*i >= copy.size()) return std::nullopt;
                return copy[(*i)++];
            };
        });
    }
};

template <class T, class... Args>
std::shared_ptr<LazyBase> make(int id, Args&&... args) {
    auto p = std::make_shared<T>(std::forward<Args>(args)...);
    // The id is set after construction, so the arguments go to the constructor alone. A Group
    // built directly with make_shared keeps id 0.
    p->id = id;
    return p;
}

// Dereferences the elements without a check, so nulls must have been filtered out before.
template <class Seq>
std::vector<int> ids(const Seq& seq) {
    std::vector<int> out;
    for (const auto& e : seq) out.push_back(e->id);
    return out;
}

// Turns an exception into its message so that a test can compare it as text. Something thrown that
// does not derive from std::exception passes through.
template <class F>
std::string failure(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

// A routine over fixed values; a value that is a routine is yielded as a nested routine.
class Values final : public IEnumerator {
public:
    explicit Values(std::vector<std::any> values) {
        for (auto& v : values) {
            platform::Instruction step;
            // The pointer form of any_cast gives null on a type mismatch instead of throwing. It
            // matches the exact stored type, so a nested routine must be stored as
            // platform::Enumerator, which is what routine() returns.
            if (const auto* nested = std::any_cast<platform::Enumerator>(&v))
                step.routine = *nested;
            else
                step.value = std::move(v);
            steps_.push_back(std::move(step));
        }
    }
    // The position starts at -1, so the first call moves to step 0. With two steps the calls give
    // true, true, false.
    bool MoveNext() override { return ++at_ < static_cast<int>(steps_.size()); }
    // Valid only after MoveNext returned true: at -1 or past the end the index is outside the
    // vector.
    const platform::Instruction& Current() const override { return steps_[static_cast<size_t>(at_)]; }
    // Returning true reports that the rewind worked, which lets a drained routine be read a second
    // time.
    bool Reset() override {
        at_ = -1;
        return true;
    }

private:
    std::vector<platform::Instruction> steps_;
    int at_ = -1;
};
platform::Enumerator routine(std::vector<std::any> values) { return std::make_shared<Values>(std::move(values)); }

template <class K, class V>
struct Entry {
    Entry(K k, V v) : key(std::move(k)), value(std::move(v)) {}
    K key;
    V value;
};

}  // namespace

TEST(LazySequences, ArgumentFailuresComeAtTheFirstStep) {
    const std::vector<std::shared_ptr<LazyBase>>* missing = nullptr;
    // Building the sequences over a null source must not throw. An eager check would escape here,
    // outside the failure() calls below.
    const auto cast = X::CastIfPossible<Chip>(missing);
    const auto init = X::Initialize(missing, [](const std::shared_ptr<LazyBase>&) {});
    EXPECT_EQ(failure([&] { cast.begin(); }), "collection");
    EXPECT_EQ(failure([&] { init.begin(); }), "collection");
    auto routine = X::Initialize(platform::Enumerator{}, nullptr);
    EXPECT_EQ(failure([&] { routine->MoveNext(); }), "collection");
    // The forms without a named failure walk a missing source as empty.
    EXPECT_TRUE(X::NotNull(missing).ToVector().empty());
    EXPECT_TRUE(X::Collect<Chip>(missing).ToVector().empty());
}

TEST(LazySequences, WorkHappensOnlyForPulledElementsAndAgainOnEveryWalk) {
    std::vector<std::string> log;
    const std::vector<int> items{1, 2, 3};
    auto tag = [&](const char* name) { return [&log, name](int x) { log.push_back(name + std::to_string(x)); }; };
    const auto chained = X::Initialize(X::Initialize(items, tag("a")), tag("b"));
    EXPECT_TRUE(log.empty());
    int taken = 0;
    for (int x : chained) {
        // begin() logs a1 and b1, and the step to the second element logs a2 and b2. The break
        // comes before a third pull, so 3 is not seen by either callback.
        if (++taken == 2) break;
        (void)x;
    }
    // The inner sequence never runs ahead of the outer one.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    log.clear();
    EXPECT_EQ(chained.ToVector(), items);
    // A full walk runs both callbacks for three elements, hence 6 entries.
    EXPECT_EQ(log.size(), 6u);

    int keyCalls = 0;
    // The keys are 1, 1, 2 and 1, so 11 and 21 count as repeats of 1.
    const auto distinct = X::DistinctBy(std::vector<int>{1, 11, 2, 21}, [&](int x) {
        ++keyCalls;
        return x % 10;
    });
    // begin() pulls a single element, so the key function has run once at this point.
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(keyCalls, 1);
    EXPECT_EQ(distinct.ToVector(), (std::vector<int>{1, 2}));  // a fresh walk forgets seen keys
}

TEST(LazySequences, SourcesAreReadWhenWalked) {
    std::vector<int> items{1, 2, 3, 4};
    std::vector<int> excluded{2};
    const auto kept = X::Exclude(items, excluded);
    // Both changes come after Exclude was called and still count: 1 to 5 without 2 and 4 leaves 1,
    // 3, 5. The sequence refers to these vectors, so they must outlive it.
    excluded.push_back(4);
    items.push_back(5);
    EXPECT_EQ(kept.ToVector(), (std::vector<int>{1, 3, 5}));

    // The source is a temporary that is gone after this statement, so the sequence has to keep the
    // elements itself.
    const auto notNull = X::NotNull(std::vector<std::shared_ptr<LazyBase>>{make<Chip>(1), nullptr, make<Wall>(2)});
    EXPECT_EQ(ids(notNull), (std::vector<int>{1, 2}));

    // A shuffle reads its source's positions at each step.
    std::vector<int> board{10, 20, 30};
    QRandom r(5);
    const auto shuffled = X::Shuffle(board, &r);
    auto it = shuffled.begin();
    const int first = *it;
    // One element has been read by now and two have not. If the first was 20, the others arrive as
    // 11 and 31, so the last digit tells when a value was read.
    for (int& v : board) v += 1;
    std::vector<int> rest(++it, shuffled.end());
    ASSERT_EQ(rest.size(), 2u);
    for (int v : rest) EXPECT_EQ(v % 10, 1) << v;
    EXPECT_EQ(first % 10, 0);
}

TEST(UntypedPicks, SharedElementsCastWithTheirClass) {
    const std::vector<std::shared_ptr<LazyBase>> items{nullptr, make<Wall>(1), make<BigChip>(2), make<Chip>(3)};
    // The null and the Wall are passed over, and the BigChip with id 2 comes before the plain Chip
    // with id 3.
    EXPECT_EQ(X::CastOne<Chip>(items)->id, 2);  // a derived class is of the kind
    EXPECT_EQ(X::GetElementOfType<Wall>(items)->id, 1);
    EXPECT_EQ(X::CastOne<Group>(items), nullptr);
    EXPECT_TRUE(X::ContainsType<BigChip>(items));
    EXPECT_FALSE(X::ContainsType<Group>(items));
    EXPECT_EQ(ids(X::CastIfPossible<Chip>(items)), (std::vector<int>{2, 3}));
    const decltype(items)* missing = nullptr;
    // Unlike the lazy casts, CastOne needs its answer at once, so the null source fails in the
    // call itself.
    EXPECT_EQ(failure([&] { X::CastOne<Chip>(missing); }), "collection");
}

TEST(UntypedPicks, AnyElementsMatchTheirExactType) {
    struct Callback {
        int delay = 0;
    };
    // The string is spelled out because a bare literal would be stored in std::any as a const char
    // pointer.
    const std::vector<std::any> items{std::string("x"), 3, Callback{7}, 4};
    EXPECT_EQ(X::CastOne<int>(items), 3);
    EXPECT_EQ(X::CastOne<Callback>(items).delay, 7);
    // The stored ints 3 and 4 are not converted to double, so nothing matches.
    EXPECT_EQ(X::CastOne<double>(items), 0.0);  // the kind's empty value
    EXPECT_EQ(X::CastIfPossible<int>(items).ToVector(), (std::vector<int>{3, 4}));
}

TEST(UntypedPicks, CollectWalksNestedSequencesInPlace) {
    auto inner = std::make_shared<Group>();
    inner->members = {make<Chip>(3), make<Wall>(99), make<Chip>(4)};
    auto outer = std::make_shared<Group>();
    outer->members = {make<Chip>(2), inner};
    const std::vector<std::shared_ptr<LazyBase>> items{make<Chip>(1), outer, make<Chip>(5)};
    const auto chips = X::Collect<Chip>(items);
    // The walk gives 1, opens outer for 2, opens inner for 3 and 4, then returns to the top level
    // for 5. Wall 99 is dropped. The second check shows that walking again starts over.
    EXPECT_EQ(ids(chips), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(chips), (std::vector<int>{1, 2, 3, 4, 5}));
    // Both groups have id 0. Opening outer would also reach inner and give two zeros, so a single
    // 0 proves that it was taken whole.
    EXPECT_EQ(ids(X::Collect<Group>(items)), (std::vector<int>{0}));  // a wanted sequence is not opened

    const std::vector<std::any> mixed{1, std::vector<std::any>{2, std::string("no"), std::vector<std::any>{3}}, 4};
    EXPECT_EQ(X::Collect<int>(mixed).ToVector(), (std::vector<int>{1, 2, 3, 4}));

    // Routines nest in the same way as sequences: the inner ones are entered where they stand, and
    // the string is skipped.
    auto types = routine({1, routine({2, routine({3}), std::string("no")}), 4});
    EXPECT_EQ(X::Collect<int>(types).ToVector(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(UntypedPicks, HasElementsAndIsEmpty) {
    const std::vector<std::shared_ptr<LazyBase>>* missing = nullptr;
    EXPECT_FALSE(X::HasElements(missing));
    // Null elements do not count as elements here, while an int cannot be null, so a list holding
    // just 0 has one.
    EXPECT_FALSE(X::HasElements(std::vector<std::shared_ptr<LazyBase>>{nullptr, nullptr}));
    EXPECT_TRUE(X::HasElements(std::vector<std::shared_ptr<LazyBase>>{nullptr, make<Chip>(1)}));
    EXPECT_TRUE(X::HasElements(std::vector<int>{0}));
    EXPECT_TRUE(X::IsEmpty(missing));
    EXPECT_TRUE(X::IsEmpty(std::vector<int>{}));
    EXPECT_FALSE(X::IsEmpty(std::list<int>{1}));
}

TEST(RoutineHelpers, InitializeShowsEachValueBeforeItIsExposed) {
    std::vector<int> seen;
    auto source = routine({1, 2});
    auto routineWithInit =
        X::Initialize(source, [&](const platform::Instruction& v) { seen.push_back(std::any_cast<int>(v.value)); });
    ASSERT_TRUE(routineWithInit->MoveNext());
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(std::any_cast<int>(routineWithInit->Current().value), 1);
    ASSERT_TRUE(routineWithInit->MoveNext());
    // The end of the source brings no callback, so seen stays at two values.
    EXPECT_FALSE(routineWithInit->MoveNext());
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    int made = 0;
    // ToList also takes a function that makes the routine, and calls it exactly once.
    const auto values = X::ToList<int>([&] {
        ++made;
        return routine({5, std::string("skip"), 6});
    });
    EXPECT_EQ(values, (std::vector<int>{5, 6}));
    EXPECT_EQ(made, 1);
}

namespace {
// With first equal to 1 this yields 2, a string and a null: three steps, of which one is an int.
platform::Routine tilesWithin(int first) {
    co_yield first + 1;
    const std::string skipped = "no";
    co_yield skipped;
    co_yield nullptr;
}
// Takes four steps of its own, one of them handing out the nested routine. The counts and lists in
// the tests below depend on this exact order.
platform::Routine tiles() {
    co_yield 1;
    auto inner = tilesWithin(1);
    co_yield inner;
    co_yield 3.0;  // not an int
    co_yield 4;
}
}  // namespace

TEST(RoutineHelpers, CoroutineValuesAreReadAndNestedCoroutinesWalkedInPlace) {
    EXPECT_EQ(X::Collect<int>(tiles()).ToVector(), (std::vector<int>{1, 2, 4}));
    // Kept in a variable so that both reads below share one coroutine. A second tiles() call would
    // start afresh and hide that this one is used up.
    platform::Routine drained = tiles();
    EXPECT_EQ(X::ToList<int>(*drained.share()), (std::vector<int>{1, 4}));  // nested ones are not entered
    EXPECT_TRUE(X::ToList<int>(*drained.share()).empty());                  // the refused rewind is no failure

    // A rewindable routine is rewound after it was drained.
    const auto values = routine({5, 6});
    EXPECT_EQ(X::ToList<int>(*values), (std::vector<int>{5, 6}));
    EXPECT_EQ(X::ToList<int>(*values), (std::vector<int>{5, 6}));

    // Nested routines are values of a routine kind.
    const auto inner = routine({7});
    const auto outer = routine({1, inner, std::string("x")});
    // The comparison is by pointer, so the list must hold the same routine object and not a copy
    // of its values.
    EXPECT_EQ(X::ToList<platform::Enumerator>(*outer), (std::vector<platform::Enumerator>{inner}));

    // The flattening consumes what the routine hands out: its pauses show nothing.
    platform::FakeClock clock;
    brintel::utilities::DelayedAccess open(0.0, brintel::utilities::DelayedAccess::AccessMoment::Delayed, clock);
    const auto flat = X::Complete(tiles(), &open);
    int pauses = 0;
    while (flat->MoveNext()) {
        ++pauses;
        EXPECT_TRUE(flat->Current().empty());
        EXPECT_FALSE(flat->Current().value.has_value());
    }
    // tiles() steps through 1, the nested routine, 3.0 and 4, and tilesWithin() through 2, the
    // string and the null. That is 4 + 3 = 7, so the step that hands out the nested routine counts
    // as well.
    EXPECT_EQ(pauses, 7);  // four steps of its own, three of the nested one
}

namespace {
// Counts living instances. As a local of a coroutine it is destroyed with the coroutine's frame,
// so the count tells whether that frame still exists.
struct Held {
    int* count;
    explicit Held(int* c) : count(c) { ++*count; }
    ~Held() { --*count; }
};
platform::Routine failingInside() {
    co_yield 1;
    throw std::runtime_error("broke");
}
platform::Routine holdingAround(int* held, int* resumed) {
    Held hold(held);
    auto inner = failingInside();
    co_yield inner;
    // Reached only if the routine is driven on after handing out its nested one, which makes it a
    // witness for a wrongly resumed parent.
    ++*resumed;
}
}  // namespace

TEST(RoutineHelpers, AFailureInsideCompleteEndsItAndLetsItsParentsGo) {
    int held = 0;
    int resumed = 0;
    const auto flat = X::Complete(holdingAround(&held, &resumed));
    // No access object is given, and this one MoveNext runs past the nested yield of 1 up to the
    // throw.
    EXPECT_EQ(failure([&] { flat->MoveNext(); }), "broke");
    // flat is still in scope here, so the parent's frame was released by the failure and not by
    // the destruction of flat.
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(flat->MoveNext());
    EXPECT_EQ(resumed, 0);  // the parent never goes on as if its nested routine had ended
}

TEST(MissingArguments, EachOperationAnswersAsItsContractSays) {
    // The pointer needs a concrete type so that the templates can deduce the container. The calls
    // below fall into three groups: some throw with their own message, some do nothing, and some
    // answer 0.
    std::vector<int>* none = nullptr;
    EXPECT_EQ(failure([&] { X::Grab(none); }), "collection");
    EXPECT_EQ(failure([&] { X::GrabLast(none); }), "collection");
    EXPECT_EQ(failure([&] { X::Sum(none, [](int a, int b) { return a + b; }); }), "collection");
    EXPECT_EQ(failure([&] { X::IDefaultOrFirst(none); }), "collection");
    EXPECT_EQ(failure([&] { X::Get(none, 0); }), "Collection is null");
    EXPECT_EQ(failure([&] { X::Swap(none, 0, 0); }), "list");
    int calls = 0;
    X::ForEach(none, [&](int) { ++calls; });
    X::ForEachConsistently(none, [&](int) { ++calls; });
    X::ForEachPair(none, [&](int, int) { ++calls; });
    X::Replace(none, 1, 2);
    // The walking helpers share one counter, so a single callback from one of them would show
    // here.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(X::Count(none, [](int) { return true; }), 0);
    EXPECT_EQ(X::GetMax(none, [](int x) { return x; }), 0);

    std::vector<int> present{3, 1, 2};
    std::vector<int> order;
    // The same pointer forms with a real vector, which shows that the silence above came from the
    // null and not from the form.
    X::ForEach(&present, [&](int x) { order.push_back(x); });
    EXPECT_EQ(order, present);
    EXPECT_EQ(X::Get(&present, 2), 2);
    EXPECT_EQ(X::Count(&present, [](int x) { return x > 1; }), 2);
}

TEST(Converting, FiltersAndCollections) {
    // Several filters over a sequence without positions: it is taken as a list once.
    int pulls = 0;
    const auto counted = X::Initialize(std::list<int>{0, 3, 2}, [&](int) { ++pulls; });
    auto any = [](int) { return true; };
    // No element exceeds 5, so the second filter decides. The 0 is even too, yet the answer is 2:
    // a zero does not end the search. The last filter would have accepted 3 but is not the one
    // that answers.
    EXPECT_EQ(X::FirstOrDefaultFiltered(
                  counted, [](int x) { return x > 5; }, [](int x) { return x % 2 == 0; }, any),
              2);
    // Walking the source anew for the first two filters would have made 6 pulls.
    EXPECT_EQ(pulls, 3);

    const std::vector<int> array{1, 2};
    // Equal addresses show that a vector is handed back by reference without copying, so the
    // result lives no longer than array. A linked list has to be copied into a vector.
    EXPECT_EQ(&X::ToCollection(array), &array);
    const std::list<int> linked{1, 2};
    EXPECT_EQ(X::ToCollection(linked), array);
}

TEST(Dictionaries, BuiltWithSetKeepFirstPlaceAndLastValue) {
    // The second "a" overwrites the value 1 with 3 but keeps the key's place before "b".
    const auto d = X::ToDictionary(std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.values(), (std::vector<int>{3, 2}));
    const auto fromRecords = X::ToDictionary(std::vector<Entry<int, char>>{{1, 'x'}, {1, 'y'}});
    EXPECT_EQ(fromRecords.at(1), 'y');

    const auto byLength =
        X::ToDictionaryKey(std::vector<std::string>{"aa", "b", "cc"}, [](const std::string& s) { return s.size(); });
    EXPECT_EQ(byLength.keys(), (std::vector<size_t>{2, 1}));
    EXPECT_EQ(byLength.at(2), "cc");
    const auto squares = X::ToDictionaryValue(std::vector<int>{3, 1}, [](int k) { return k * k; });
    EXPECT_EQ(squares.values(), (std::vector<int>{9, 1}));
}

TEST(Dictionaries, CastingRefusesRepeatedKeys) {
    const std::vector<std::pair<std::string, int>> pairs{{"a", 1}, {"B", 2}, {"b", 3}};
    // Doubling keeps the three keys distinct, and "B" and "b" differ by case. Taking the size
    // instead maps them all to 1, which must throw rather than overwrite.
    const auto lengths = X::CastKey(pairs, [](const std::string& k) { return k + k; });
    EXPECT_EQ(lengths.keys(), (std::vector<std::string>{"aa", "BB", "bb"}));
    EXPECT_THROW(X::CastKey(pairs, [](const std::string& k) { return k.size(); }), std::invalid_argument);
    const auto halves = X::CastValue(pairs, [](int v) { return v / 2.0; });
    EXPECT_EQ(halves.at("b"), 1.5);
    // The keys are not changed by CastValue, so here the repetition comes from the source pairs
    // themselves.
    EXPECT_THROW(X::CastValue(std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}, [](int v) { return v; }),
                 std::invalid_argument);
}

TEST(Dictionaries, RemoveAllShuffleKeyValuesAndReuse) {
    platform::InsertionMap<std::string, int> d;
    // The size is read before the call inserts the key, so the values run a=0, b=1, c=2, d=3.
    for (const char* k : {"a", "b", "c", "d"}) X::Set(d, k, static_cast<int>(d.size()));
    // Removes the odd values 1 and 3 in the returned dictionary and leaves d with its four
    // entries.
    const auto kept = X::RemoveAll(d, [](const auto& entry) { return entry.second % 2 == 1; });
    EXPECT_EQ(kept.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(d.size(), 4u);
    decltype(d)* missing = nullptr;
    EXPECT_FALSE(X::RemoveAll(missing, [](const auto&) { return true; }).has_value());
    EXPECT_FALSE(X::Shuffle(missing).has_value());

    // The dictionary shuffle follows the same permutation as the sequence shuffle.
    QRandom r1(21), r2(21);
    const auto shuffled = X::Shuffle(d, &r1);
    EXPECT_EQ(shuffled.keys(), X::Shuffle(d.keys(), &r2).ToVector());
    // Values travel with their keys: wherever "c" lands, it still holds 2.
    EXPECT_EQ(shuffled.at("c"), 2);

    const auto records = X::KeyValues<Entry>(d);
    X::Set(d, "e", 9);  // lazy: the walk sees the dictionary as it is then
    std::string walked;
    for (const auto& kv : records) walked += kv.key + std::to_string(kv.value);
    EXPECT_EQ(walked, "a0b1c2d3e9");

    // Refills the same dictionary: the old keys are gone, and of the two "z" pairs the later value
    // stays.
    X::Reuse(d, std::vector<std::pair<std::string, int>>{{"z", 1}, {"z", 2}});
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"z"}));
    EXPECT_EQ(X::Get(d, "z"), 2);
    // The missing key is added at the end, and the returned reference leads to the stored value,
    // so adding 5 to the initial 0 changes the dictionary itself.
    X::GetAndAdd(d, "y") += 5;
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"z", "y"}));
    EXPECT_EQ(d.at("y"), 5);
}

TEST(Dictionaries, GetKeySkipsUnsetValues) {
    auto chip = std::make_shared<int>(1);
    platform::InsertionMap<std::string, std::shared_ptr<int>> d;
    d.add("empty", nullptr);
    d.add("chip", chip);
    EXPECT_EQ(X::GetKey(d, chip), "chip");
    // The entry "empty" holds exactly the null searched for, yet it is passed over and its key is
    // not returned.
    EXPECT_EQ(X::GetKey(d, std::shared_ptr<int>{}), "");
}

}  // namespace velmora_test
