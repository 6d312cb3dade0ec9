/*
 * Hands out tickets and tells the board when the last one closes. The open list holds raw pointers
 * while the shared handles own the tickets; a handle's deleter leads through Release to
 * CloseTicket and then puts the object up for reuse.
 */
#include "match3/rules/matching/MatchingPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

void MatchingPool::Ticket::Dispose() {
    // Only closes: a handle still owns the object, so it must not join the reusable ones before
    // Release.
    if (const auto owner = pool.lock()) owner->CloseTicket(this);
}

std::string MatchingPool::Ticket::ToString() const { return "Ticket-" + name + "_" + source; }

std::shared_ptr<MatchingPool> MatchingPool::Get(const std::shared_ptr<LiveContext>& context) {
    if (!context) return nullptr;
    if (auto found = context->GetArgument<MatchingPool>()) return found;
    auto made = std::make_shared<MatchingPool>(context->GetArgument<LevelEvents>(), context->Get<LevelGameplay>());
    context->SetArgument<MatchingPool>(made);
    context->SetArgument<IMatchingPool>(made);
    return made;
}

MatchingPool::MatchingPool(std::shared_ptr<LevelEvents> events_, std::weak_ptr<LevelGameplay> gameplay_)
    : events(std::move(events_)), gameplay(std::move(gameplay_)) {}

MatchingPool::~MatchingPool() = default;

std::unique_ptr<MatchingPool::Ticket> MatchingPool::EmitTicket(const std::string& source) {
    std::unique_ptr<Ticket> ticket;
    if (!closedtickets.empty()) {
        ticket = std::move(closedtickets.back());
        closedtickets.pop_back();
    } else {
        ticket = std::make_unique<Ticket>();
    }
    ticket->pool = weak_from_this();
    ticket->source = source;
    return ticket;
}

std::shared_ptr<MatchingPool::Ticket> MatchingPool::UseTicket(const std::string& source) {
    const auto owner = gameplay.lock();
    if (!owner) return nullptr;
    auto ticket = EmitTicket(source);
    // Listed before it is named, so the first ticket gets number 1. The number is the list's size,
    // not an identity: with 1 and 2 open, closing 1 and opening another gives a second number 2.
    tickets.push_back(ticket.get());
    dirty = true;
    ticket->name = fmt::format("Match.Pool[{0}]: ", tickets.size());
    owner->SetState(LevelGameplay::State::MatchingStable, false);
    const std::weak_ptr<MatchingPool> self = weak_from_this();
    // The deleter holds the pool weakly, since a handle may outlive it; the ticket is then simply
    // deleted.
    return std::shared_ptr<Ticket>(ticket.release(), [self](Ticket* released) {
        if (const auto pool = self.lock())
            pool->Release(released);
        else
            delete released;
    });
}

void MatchingPool::Release(Ticket* ticket) {
    CloseTicket(ticket);
    closedtickets.emplace_back(ticket);
}

void MatchingPool::CloseTicket(Ticket* ticket) {
    if (ticket == nullptr) {
        LogException("MatchingProcessor_CloseTicket", "ticket is null...");
        return;
    }
    const auto open = std::find(tickets.begin(), tickets.end(), ticket);
    // Reached when a disposed ticket's handle is dropped later; returning here keeps the end of
    // matching from being raised a second time.
    if (open == tickets.end()) return;
    tickets.erase(open);
    // The event comes before the state. A listener that opens a new ticket makes the list
    // non-empty again, and the next line, reading it afresh, then leaves MatchingStable off.
    if (tickets.empty() && events) events->onMatchingEnd();
    if (const auto owner = gameplay.lock()) owner->SetState(LevelGameplay::State::MatchingStable, tickets.empty());
}

platform::Routine MatchingPool::Wait() {
    const std::weak_ptr<MatchingPool> self = weak_from_this();
    // The weak pointer is a parameter, not a capture: the coroutine keeps its parameters, while
    // the lambda object is gone after this statement.
    return [](std::weak_ptr<MatchingPool> pool) -> platform::Routine {
        for (auto held = pool.lock(); held && !held->IsEmpty(); held = pool.lock()) {
            // Dropped before the pause so that a waiting routine does not keep the pool alive; a
            // destroyed pool ends the wait.
            held.reset();
            co_yield nullptr;
        }
    }(self);
}

void MatchingPool::Dispose() {
    dirty = false;
    // Neither onMatchingEnd nor MatchingStable follows from this. The handles still own their
    // tickets, and closing those later finds nothing in the list.
    tickets.clear();
}

std::string MatchingPool::GetDebugLog() {
    std::string text = fmt::format("Match.Pool Size: {0}\n", tickets.size());
    for (size_t i = 0; i < tickets.size(); ++i)
        text += fmt::format("Match.Pool[{0}]: {1}\n", i + 1, tickets[i]->source);
    return text;
}

std::string MatchingPool::ToString() const {
    std::string text = fmt::format("Matching Pool Size: {0}\n", tickets.size());
    text += "Tickets:\n";
    for (const Ticket* ticket : tickets) text += ticket->ToString() + "\n";
    return text;
}

}  // namespace ombrix::gameplay::match3
