#pragma once
// The sheets the store and ad substitutes show over the game in their "sandbox" mode, as a phone
// shows its test purchase and its test ad: a purchase sheet (its product's title and price, Buy
// and Cancel) and a full-screen ad (a countdown; a rewarded ad can be closed at once, an
// interstitial only after its first seconds). The window presents them: it holds a Presenter for
// its life, draws the open sheet, counts its time down with the game's steps and answers its
// buttons. Without a presenter (a headless game) no sheet opens: the sandbox answers at once, as
// a tester who buys everything and watches every ad to its end.
//
// One sheet is open at a time, as on a phone; the game's frames go on under it.
#include <string>

namespace platform::services {

class SandboxSheets {
public:
    enum class Kind { Purchase, RewardedAd, InterstitialAd };
    // What ends a sheet: a button, or an ad whose time ran out (rewarded ads only).
    enum class Answer { Buy, Cancel, Close, Finished };

    struct Sheet {
        Kind kind = Kind::Purchase;
        // "Test purchase" or "Test ad".
        std::string title;
        // A purchase's product title and price as the store shows them.
        std::string product;
        std::string price;
        // An ad's length: a rewarded ad pays when it has run out.
        double seconds = 0.0;
        // An ad's Close appears once this long has run (a rewarded ad's at once).
        double closableAfter = 0.0;
        // Run so far.
        double elapsed = 0.0;

        double SecondsLeft() const { return seconds > elapsed ? seconds - elapsed : 0.0; }
        bool Closable() const { return kind != Kind::Purchase && elapsed >= closableAfter; }
    };

    static constexpr const char* PurchaseTitle = "Test purchase";
    static constexpr const char* AdTitle = "Test ad";
    // A rewarded test ad's length, and how long an interstitial runs before it may be closed.
    static constexpr double RewardedSeconds = 5.0;
    static constexpr double InterstitialCloseAfter = 3.0;

    // The window's hold on the sheets: while one lives, the sandbox opens them.
    class Presenter {
    public:
        Presenter();
        ~Presenter();
        Presenter(const Presenter&) = delete;
        Presenter& operator=(const Presenter&) = delete;
    };

    // The substitute that opened a sheet hears how it ended.
    class Owner {
    public:
        virtual void SheetAnswered(Answer answer) = 0;

    protected:
        ~Owner() = default;
    };

    static bool Presented();
    // The open sheet; null when none is.
    static const Sheet* Open();
    // Opens the sheet; its owner hears how it ended, once. A sheet opened over another ends the
    // first with Cancel (a purchase) or Close (an ad).
    static void Show(Sheet sheet, Owner& owner);
    // The owner's open sheet goes without an answer (the owner is going).
    static void Withdraw(const Owner& owner);
    // A button of the open sheet: Buy and Cancel on a purchase, Close on a closable ad; any other
    // press is ignored.
    static void Press(Answer answer);
    // Time runs on the open ad: a rewarded one that runs out ends with Finished.
    static void Advance(double seconds);

private:
    static void End(Answer answer);
};

}  // namespace platform::services
