#pragma once
// The count of a board's running operations (matches, explosions, boosters, flights...): each
// holds a ticket from the start of its work to its end. While any ticket is open the board is not
// matching-stable; the last ticket to close raises the hub's onMatchingEnd and sets
// MatchingStable again. One pool per board context, made by the first Get.
//
// A ticket closes when it is disposed or when its last handle is dropped, whichever comes first;
// closed tickets go back to the pool for reuse.
#include <memory>
#include <string>
#include <vector>

#include "match3/model/ports/IMatchingPool.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class LevelEvents;
class LevelGameplay;
class LiveContext;

class MatchingPool final : public IMatchingPool, public std::enable_shared_from_this<MatchingPool> {
public:
    class Ticket {
    public:
        // Closes the ticket; the second time does nothing.
        void Dispose();
        // "Ticket-" name "_" source.
        std::string ToString() const;

        std::weak_ptr<MatchingPool> pool;
        std::string source;
        std::string name;
    };

    // The context's pool; made with the context's hub and gameplay and stored in it (also as
    // the board model's IMatchingPool) when there is none.
    static std::shared_ptr<MatchingPool> Get(const std::shared_ptr<LiveContext>& context);

    MatchingPool(std::shared_ptr<LevelEvents> events, std::weak_ptr<LevelGameplay> gameplay);
    MatchingPool(const MatchingPool&) = delete;
    MatchingPool& operator=(const MatchingPool&) = delete;
    ~MatchingPool() override;

    // A handle of an open ticket, none when the pool's gameplay is gone.
    std::shared_ptr<Ticket> UseTicket(const std::string& source);
    std::shared_ptr<void> Use(const std::string& source) override { return UseTicket(source); }
    // A missing ticket is reported; one that is not open is left alone.
    void CloseTicket(Ticket* ticket);

    bool IsEmpty() const { return tickets.empty(); }
    bool IsDirty() const { return dirty; }
    // Waits frame by frame until no ticket is open.
    platform::Routine Wait();
    // Forgets every open ticket without closing it.
    void Dispose();
    std::string GetDebugLog() override;
    std::string ToString() const;

    bool dirty = false;
    // Open tickets in opening order; their handles own them.
    std::vector<Ticket*> tickets;
    // Closed tickets no handle holds any more, kept for reuse.
    std::vector<std::unique_ptr<Ticket>> closedtickets;
    std::shared_ptr<LevelEvents> events;
    std::weak_ptr<LevelGameplay> gameplay;

private:
    std::unique_ptr<Ticket> EmitTicket(const std::string& source);
    // The last handle of a ticket is gone: close it and keep it for reuse.
    void Release(Ticket* ticket);
};

}  // namespace ombrix::gameplay::match3
