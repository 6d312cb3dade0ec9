/*
 * Checks the container that holds the live entities of a board, together with the life of the
 * entities in it. Items sit in places that are reused after removals, and set order is the order
 * of places, not of arrival. Searches by type are answered from indexes built at the first search
 * and updated by later adds and removals, so tests search both before and after changes. The other
 * tests cover arguments stored by type, waits for an item to arrive, and killing, where an entity
 * leaves its context and must survive until its own kill is done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/routine/Routine.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// Counts its hook calls, so tests can tell whether a hook ran once, twice or not at all.
class Named : public GameEntity {
public:
    explicit Named(std::string n = {}) { name = std::move(n); }
    int initialized = 0;
    int killed = 0;
    void Initialize() override { ++initialized; }
    void OnKill() override { ++killed; }
    std::string ClassName() const override { return "Named"; }
};

// Differs from Named only in type: a search for Named finds it too, while a search for Special
// skips plain Named items.
class Special : public Named {
public:
    using Named::Named;
};

// The virtual destructor makes the type polymorphic, which is what allows a run-time type to be
// read through a base pointer.
struct Service {
    virtual ~Service() = default;
};
struct DerivedService : Service {};

// Lists the names of all items in set order, which shows the order of places at a glance.
std::vector<std::string> names(const LiveContext& context) {
    std::vector<std::string> out;
    for (const auto& e : context.GetAll<GameEntity>()) out.push_back(e->name);
    return out;
}

}  // namespace

TEST(LiveContext, ItemAfterARemovalTakesTheFreedPlace) {
    auto context = LiveContext::Create("board");
    auto a = std::make_shared<Named>("a"), b = std::make_shared<Named>("b"), c = std::make_shared<Named>("c"),
         d = std::make_shared<Named>("d");
    context->Add(a);
    context->Add(b);
    context->Add(c);
    // Frees the second place. The next item goes there and not to the end, so d is listed between
    // a and c.
    context->Remove(b.get());
    context->Add(d);
    EXPECT_EQ(names(*context), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(b->context(), context);  // removal leaves the item's context as it was
}

// A type searched before the changes keeps its answer in set order through adds into freed
// places and removals, the same as a type first searched after them.
TEST(LiveContext, SearchesFollowAddsAndRemovalsInSetOrder) {
    auto context = LiveContext::Create("board");
    std::vector<std::shared_ptr<Named>> items;
    for (const char* name : {"a", "b", "c", "d", "e"}) items.push_back(std::make_shared<Named>(name));
    const auto special = [](const char* name) { return std::make_shared<Special>(name); };
    const auto specials = [&] {
        std::vector<std::string> out;
        for (const auto& e : context->GetAll<Special>()) out.push_back(e->name);
        return out;
    };
    for (const auto& item : items) context->Add(item);
    // Searching now builds the index for Special while it has no items, and the next line does so
    // for all entities. The changes below must then keep both up to date.
    EXPECT_TRUE(specials().empty());
    EXPECT_EQ(names(*context).size(), 5u);

    // Frees place 1 and then place 3. Places are handed out again last freed first: x gets 3, y
    // gets 1, and z, with none left, gets 5.
    context->Remove(items[1].get());
    context->Remove(items[3].get());
    const auto x = special("x"), y = special("y"), z = special("z");
    context->Add(x);  // takes d's place, the most recently freed
    context->Add(y);  // takes b's place
    context->Add(z);  // a new place at the end
    EXPECT_EQ(specials(), (std::vector<std::string>{"y", "x", "z"}));
    EXPECT_EQ(names(*context), (std::vector<std::string>{"a", "y", "c", "x", "e", "z"}));
    // The first item is the first by place: y is returned although x was added before it.
    EXPECT_EQ(context->Get<Special>(), y);

    context->Remove(y.get());
    context->Remove(items[0].get());
    // Emptied places are skipped and the rest doesn't move up, so x and z keep their order.
    EXPECT_EQ(specials(), (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(names(*context), (std::vector<std::string>{"c", "x", "e", "z"}));
    EXPECT_EQ(context->Get<Special>(), x);
    std::vector<std::string> snapshot;
    // The static cast is valid because every item added in this test is a Named or derived from
    // it.
    for (const auto& item : context->Snapshot()) snapshot.push_back(std::static_pointer_cast<Named>(item)->name);
    EXPECT_EQ(snapshot, names(*context));
}

// A visit walks the items of a type in set order; a visitor answering a bool stops at its first
// false, and one answering nothing sees every item.
TEST(LiveContext, AVisitWalksInSetOrderAndStopsWhereItsVisitorSaysSo) {
    auto context = LiveContext::Create("board");
    for (const char* name : {"a", "b", "c", "d"}) context->Add(std::make_shared<Named>(name));
    std::vector<std::string> all;
    context->ForEach<Named>([&all](Named& item) { all.push_back(item.name); });
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d"}));
    std::vector<std::string> untilC;
    context->ForEach<Named>([&untilC](Named& item) {
        untilC.push_back(item.name);
        // The item is recorded before the answer, so c itself is still in the list and d is not
        // reached.
        return item.name != "c";
    });
    EXPECT_EQ(untilC, (std::vector<std::string>{"a", "b", "c"}));
}

// A searched interface that sits behind another base of the item, so the item's pointer and the
// interface's differ.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 0;
};
class Padding {
public:
    virtual ~Padding() = default;
    double weight = 1.0;
};
// Tagged comes last among the bases, so converting to it moves the pointer. An index that reused
// the item's address for the interface would hand out a wrong one.
class TaggedNamed : public Padding, public Named, public Tagged {
public:
    TaggedNamed(std::string n, int t) : Named(std::move(n)) { tag = t; }
};

// Items of one class join in runs, and the index answers the next of them without a cast: each
// item of another class in between, and each class whose interface sits elsewhere in it, must
// still be filed by its own answer.
TEST(LiveContext, SearchesFileRunsAndMixesOfClassesByEachClassOwnAnswer) {
    auto context = LiveContext::Create("board");
    EXPECT_TRUE(context->GetAll<Tagged>().empty());  // the index exists before the adds
    // The order mixes runs and changes of class: two of one class, a different one, the first
    // class again, two other classes, and the first class last.
    std::vector<std::shared_ptr<GameEntity>> items = {
        std::make_shared<TaggedNamed>("a", 1), std::make_shared<TaggedNamed>("b", 2), std::make_shared<Named>("c"),
        std::make_shared<TaggedNamed>("d", 3), std::make_shared<Special>("e"),        std::make_shared<Named>("f"),
        std::make_shared<TaggedNamed>("g", 4)};
    for (const auto& item : items) context->Add(item);
    const auto tags = [&] {
        std::vector<int> out;
        for (const auto& tagged : context->GetAll<Tagged>()) out.push_back(tagged->tag);
        return out;
    };
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 3, 4}));
    for (const auto& tagged : context->GetAll<Tagged>()) {
        ASSERT_NE(dynamic_cast<TaggedNamed*>(tagged.get()), nullptr);
        // The pointer from the search must be the address of the Tagged part as the language
        // computes it.
        EXPECT_EQ(tagged.get(), static_cast<Tagged*>(dynamic_cast<TaggedNamed*>(tagged.get())));
    }
    EXPECT_EQ(names(*context), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
    std::vector<std::string> specials;
    for (const auto& special : context->GetAll<Special>()) specials.push_back(special->name);
    EXPECT_EQ(specials, (std::vector<std::string>{"e"}));

    context->Remove(items[1].get());
    context->Remove(items[2].get());
    // c was removed last, so its place is filled first. The item with tag 5 then lands in place 1
    // and comes second in the search.
    context->Add(std::make_shared<Named>("h"));           // c's place
    context->Add(std::make_shared<TaggedNamed>("i", 5));  // b's place
    EXPECT_EQ(tags(), (std::vector<int>{1, 5, 3, 4}));
    EXPECT_EQ(names(*context), (std::vector<std::string>{"a", "i", "h", "d", "e", "f", "g"}));
}

// The indexes a class belongs to are kept for the class: an index built after its items joined
// counts for the next item of the class that joins, and for the one that leaves.
TEST(LiveContext, AnIndexBuiltAfterAClassJoinedFilesAndDropsItsItemsToo) {
    struct Case {
        const char* change;
        bool secondJoins;
        std::vector<int> tags;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{"a second item of the class joins", true, {1, 2}, {"a", "b"}},
                          Case{"the item that joined leaves", false, {}, {}}}) {
        SCOPED_TRACE(c.change);
        auto context = LiveContext::Create("board");
        // Builds an index for Named first, so the class is already filed somewhere when its item
        // joins. The index for Tagged comes later and must be added to what is kept for the class.
        EXPECT_TRUE(context->GetAll<Named>().empty());
        const auto first = std::make_shared<TaggedNamed>("a", 1);
        context->Add(first);
        const auto tags = [&] {
            std::vector<int> out;
            for (const auto& tagged : context->GetAll<Tagged>()) out.push_back(tagged->tag);
            return out;
        };
        EXPECT_EQ(tags(), (std::vector<int>{1}));  // the index is built now, after the join
        if (c.secondJoins)
            context->Add(std::make_shared<TaggedNamed>("b", 2));
        else
            context->Remove(first.get());
        // If the later index were not noted for the class, the second item would be missing here,
        // or the removed one would still be listed.
        EXPECT_EQ(tags(), c.tags);
        EXPECT_EQ(names(*context), c.names);
    }
}

TEST(LiveContext, AddingTwiceInitializesAndAnnouncesOnce) {
    auto context = LiveContext::Create("board");
    auto a = std::make_shared<Named>("a");
    int added = 0;
    auto connection = context->onAdd.connect([&](const LiveContext::Item&) { ++added; });
    EXPECT_TRUE(context->Add(a));
    // A repeated add returns false and runs neither Initialize nor the signal again.
    EXPECT_FALSE(context->Add(a));
    EXPECT_EQ(a->initialized, 1);
    EXPECT_EQ(added, 1);
    int removed = 0;
    auto removal = context->onRemove.connect([&](const LiveContext::Item&) { ++removed; });
    // The temporary lives until the end of this statement, so the pointer is valid during the
    // call. Removing an item that isn't held raises no signal.
    context->Remove(std::make_shared<Named>().get());
    EXPECT_EQ(removed, 0);
}

TEST(GameEntity, KillRunsOnceAndLeavesTheContext) {
    auto context = LiveContext::Create("board");
    auto a = std::make_shared<Named>("a");
    context->Add(a);
    int onKill = 0;
    bool aliveDuringKill = false;
    auto connection = a->onKill.connect([&] {
        ++onKill;
        // Listeners still see the entity as alive: the signal is raised before the entity counts
        // as killed.
        aliveDuringKill = Alive(a);
    });
    a->Kill();
    // The second call must change nothing, so the counters below stay at 1.
    a->Kill();
    EXPECT_EQ(onKill, 1);
    EXPECT_EQ(a->killed, 1);
    EXPECT_TRUE(aliveDuringKill);
    EXPECT_FALSE(Alive(a));
    EXPECT_FALSE(context->Contains(a.get()));
    // A killed entity is not equal in content even to itself.
    EXPECT_FALSE(a->EqualContent(a.get()));

    // An entity that was never added to a context can be killed too.
    auto loner = std::make_shared<Named>();
    loner->Kill();
    EXPECT_EQ(loner->killed, 1);
}

// A chip's destruction routine kills the chip it belongs to; the board's context is the only
// owner left, so removing the chip from it would free the chip in the middle of its own kill.
class SelfDestroying : public GameEntity {
public:
    // The counter lives outside the entity, because the test reads it when the entity may already
    // be freed.
    explicit SelfDestroying(int* killed) : killed_(killed) {}
    void OnKill() override { ++*killed_; }
    // Takes a plain pointer and so keeps nothing alive. The kill happens after a yield, when the
    // test's own reference is gone.
    static platform::Routine Destruction(SelfDestroying* self) {
        co_yield nullptr;
        self->Kill();
    }

private:
    int* killed_;
};

TEST(GameEntity, KilledFromItsOwnRoutineAsTheContextsLastOwner) {
    auto context = LiveContext::Create("board");
    int killed = 0, announced = 0;
    SelfDestroying* entity = nullptr;
    platform::Connection connection;
    {
        auto owned = std::make_shared<SelfDestroying>(&killed);
        connection = owned->onKill.connect([&] { ++announced; });
        // The plain pointer stays usable after this block only because the context holds the
        // entity.
        entity = owned.get();
        context->Add(owned);
    }
    CoroutineCore core;
    core.playModeOnly = false;
    auto handle = core.Run(SelfDestroying::Destruction(entity), CoroutineOptions::Run);
    // Two updates are enough to pass the yield and reach Kill. The entity has to stay alive until
    // Kill returns, even though leaving the context drops its last owner.
    core.Update(CoroutineCore::Loop::Update);
    core.Update(CoroutineCore::Loop::Update);
    EXPECT_TRUE(handle->IsComplete());
    EXPECT_EQ(announced, 1);
    // From here on just the outside counters and the context are read; the entity pointer must not
    // be used any more.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(context->Size(), 0u);
}

TEST(LiveContext, SearchByTypeConditionAndReference) {
    auto context = LiveContext::Create("board");
    auto a = std::make_shared<Named>("a");
    auto s = std::make_shared<Special>("s");
    context->Add(a);
    context->Add(s);
    // Finds the item by type although the plain Named was added first.
    EXPECT_EQ(context->Get<Special>(), s);
    // Derived types count as well, so both items are included.
    EXPECT_EQ(context->Count<Named>(), 2);
    EXPECT_EQ(context->Get<Named>([](const Named& n) { return n.name == "s"; }), s);
    // A null condition accepts every item, and the reference then narrows the search to that one
    // object.
    EXPECT_EQ(context->Get<Named>(nullptr, a.get()), a);
    auto outsider = std::make_shared<Named>("o");
    // The reference has to be held by the context; an entity that was never added is not returned
    // just because its type fits.
    EXPECT_EQ(context->Get<Named>(nullptr, outsider.get()), nullptr);
    std::shared_ptr<Special> out;
    EXPECT_TRUE(context->SetupItem(out));
}

TEST(LiveContext, GetArgumentMatchesTheExactTypeOnly) {
    auto derived = std::make_shared<DerivedService>();
    auto first = std::make_shared<Service>(), second = std::make_shared<Service>();
    // The key comes from the object, so the first argument is filed as DerivedService and doesn't
    // answer for its base type.
    auto context = LiveContext::Create("space", {LiveContext::Argument::Of(derived), LiveContext::Argument::Of(first),
                                                 LiveContext::Argument::Of(second)});
    EXPECT_EQ(context->GetArgument<DerivedService>(), derived);
    EXPECT_EQ(context->GetArgument<Service>(), first);  // two of a type: the first stays

    auto other = LiveContext::Create("other", {LiveContext::Argument::Of(std::shared_ptr<Service>(derived))});
    EXPECT_EQ(other->GetArgument<Service>(), nullptr);  // stored under its run-time type
    // Here the key is the type named in the call. The same object is now stored under two keys,
    // which makes two arguments.
    other->SetArgument<Service>(derived);
    EXPECT_EQ(other->GetArgument<Service>(), derived);
    EXPECT_EQ(other->GetAllArguments().size(), 2u);
    // Removal goes by value, not by key, so both entries of the object disappear.
    other->RemoveArgument(derived);
    EXPECT_TRUE(other->GetAllArguments().empty());
}

TEST(LiveContext, SetArgumentChecksTheValue) {
    auto context = LiveContext::Create("space");
    EXPECT_THROW(context->SetArgument<Service>(std::shared_ptr<Service>()), std::invalid_argument);
    try {
        // The value is passed as a base pointer, so whether it fits the key can be checked only at
        // run time.
        context->SetArgument<DerivedService>(std::make_shared<Service>());
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Type of the Value is not instance of keyType");
    }
    // A refused value must leave the context unchanged.
    EXPECT_TRUE(context->GetAllArguments().empty());
}

TEST(LiveContext, CatchBeforeAndAfterTheItemArrives) {
    auto context = LiveContext::Create("board");
    std::vector<std::string> caught;
    auto wait = context->Catch<Special>([&](const std::shared_ptr<Special>& s) {
        // Notes whether the item can already be found, since a handler may search the context: it
        // has to run after the item is stored.
        caught.push_back(s->name + (context->Contains(s.get()) ? "+held" : "+missing"));
    });
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->MoveNext());
    context->Add(std::make_shared<Named>("plain"));
    // An item of another type doesn't end the wait.
    EXPECT_TRUE(wait->MoveNext());
    context->Add(std::make_shared<Special>("late"));
    EXPECT_FALSE(wait->MoveNext());
    // The wait has ended with the first match, so this item must not reach the handler.
    context->Add(std::make_shared<Special>("later"));
    EXPECT_EQ(caught, (std::vector<std::string>{"late+held"}));

    auto now = context->Catch<Special>([&](const std::shared_ptr<Special>& s) { caught.push_back(s->name); });
    // A matching item is already held: the handler runs within the call and there is nothing to
    // wait for, hence null. Callers have to expect that.
    EXPECT_EQ(now, nullptr);
    EXPECT_EQ(caught.back(), "late");
}

TEST(LiveContext, CatchWithoutWaitingStillCallsTheHandler) {
    auto context = LiveContext::Create("board");
    int calls = 0;
    // The returned wait is dropped and nobody steps it, so the handler has to be called by the add
    // itself.
    context->Catch<Special>([&](const std::shared_ptr<Special>&) { ++calls; });
    context->Add(std::make_shared<Special>());
    EXPECT_EQ(calls, 1);
}

TEST(LiveContext, CatchWhereAndCatchAll) {
    auto context = LiveContext::Create("board");
    auto wait = context->CatchWhere<Named>([](const std::shared_ptr<Named>& n) { return n->name == "b"; });
    // The type fits but the condition doesn't, so the wait goes on.
    context->Add(std::make_shared<Named>("a"));
    EXPECT_TRUE(wait->MoveNext());
    context->Add(std::make_shared<Named>("b"));
    EXPECT_FALSE(wait->MoveNext());

    std::vector<std::string> all;
    // First passes on the items already held, a and b, and then each later arrival, without ending
    // at the first.
    context->CatchAll<Named>([&](const std::shared_ptr<Named>& n) { all.push_back(n->name); });
    context->Add(std::make_shared<Named>("c"));
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(LiveContext, CatchWaitHoldsARoutineUntilTheItemArrives) {
    auto context = LiveContext::Create("board");
    CoroutineCore core;
    core.playModeOnly = false;
    // Without a handler the result serves purely as a wait that a routine can be held on.
    auto handle = core.Run(context->Catch<Special>(nullptr), CoroutineOptions::Run);
    core.Update(CoroutineCore::Loop::Update);
    EXPECT_FALSE(handle->IsComplete());
    context->Add(std::make_shared<Special>());
    // The add satisfies the wait, but the routine finishes only when the next update steps it.
    core.Update(CoroutineCore::Loop::Update);
    EXPECT_TRUE(handle->IsComplete());
}

TEST(LiveContext, DestroyKillsItemsAndLeavesTheList) {
    // The list of contexts is shared by the process, so the test compares with the count from
    // before and not with a fixed number.
    const auto before = LiveContext::Contexts().size();
    auto context = LiveContext::Create("board");
    EXPECT_EQ(LiveContext::Contexts().front()->Name(), "Global");
    EXPECT_EQ(LiveContext::Contexts().size(), before + 1);
    auto a = std::make_shared<Named>("a");
    context->Add(a);
    context->Destroy();
    EXPECT_EQ(LiveContext::Contexts().size(), before);
    // The local pointer keeps the entity itself in memory, so its killed state can still be read
    // after the context let go of it.
    EXPECT_TRUE(a->isKilled());
    EXPECT_EQ(context->Size(), 0u);
}

TEST(GameEntity, EnabledModulesAndText) {
    // The main random source is global. A fixed seed makes the entity's numbers repeatable, and
    // the reset at the end keeps it from affecting other tests.
    brintel::utilities::QRandom::SeedMain(42);
    Named entity("chip");
    struct Counter : Module {};
    struct Other : Module {};
    entity.SetEnabled(true);
    // Enabling twice is allowed, and the entity simply stays enabled.
    entity.SetEnabled(true);
    EXPECT_TRUE(entity.enabled());
    auto& counter = entity.AddModule<Counter>();
    // Adding a module ties it to its entity, so the module can reach its owner.
    EXPECT_EQ(counter.gameEntity(), &entity);
    EXPECT_EQ(entity.GetModule<Counter>(), &counter);
    Other* other = nullptr;
    EXPECT_FALSE(entity.SetupMobule(other));
    const auto seed = entity.random().seed();
    EXPECT_EQ(entity.ToString(), "chip (Named) r" + std::to_string(seed));
    Named unnamed;
    // Searching backwards from position 0 finds the text only at the very start. Without a name
    // there must be no leading blank either.
    EXPECT_EQ(unnamed.ToString().rfind("(Named) r", 0), 0u);
    entity.SetStorageElementFlags(StorageElementFlags::DefaultElement | StorageElementFlags::DebugOnly);
    // The flag counts as set even when it is combined with others.
    EXPECT_TRUE(entity.IsDefault());
    brintel::utilities::QRandom::ResetMain();
}

}  // namespace velmora_test
