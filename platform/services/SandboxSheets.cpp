#include "platform/services/SandboxSheets.h"

#include <optional>
#include <utility>

namespace platform::services {

namespace {

// The game runs on one thread: the sheets are its, as the window that draws them is.
int presenters = 0;
std::optional<SandboxSheets::Sheet> open;
SandboxSheets::Owner* owner = nullptr;

}  // namespace

SandboxSheets::Presenter::Presenter() { ++presenters; }

SandboxSheets::Presenter::~Presenter() {
    // The last window gone, a sheet still open is answered as its Cancel or Close would be.
    if (--presenters == 0 && open) End(open->kind == Kind::Purchase ? Answer::Cancel : Answer::Close);
}

bool SandboxSheets::Presented() { return presenters > 0; }

const SandboxSheets::Sheet* SandboxSheets::Open() { return open ? &*open : nullptr; }

void SandboxSheets::Show(Sheet sheet, Owner& by) {
    if (open) End(open->kind == Kind::Purchase ? Answer::Cancel : Answer::Close);
    open = std::move(sheet);
    owner = &by;
}

void SandboxSheets::Withdraw(const Owner& by) {
    if (owner != &by) return;
    open.reset();
    owner = nullptr;
}

void SandboxSheets::Press(Answer answer) {
    if (!open) return;
    const bool purchase = open->kind == Kind::Purchase;
    if (purchase ? answer != Answer::Buy && answer != Answer::Cancel : answer != Answer::Close || !open->Closable())
        return;
    End(answer);
}

void SandboxSheets::Advance(double seconds) {
    if (!open || open->kind == Kind::Purchase || seconds <= 0) return;
    open->elapsed += seconds;
    if (open->kind == Kind::RewardedAd && open->SecondsLeft() <= 0) End(Answer::Finished);
}

void SandboxSheets::End(Answer answer) {
    // Closed before its owner hears of it: what the answer starts may open the next sheet.
    open.reset();
    Owner* answered = std::exchange(owner, nullptr);
    if (answered) answered->SheetAnswered(answer);
}

}  // namespace platform::services
