#pragma once
// One record of facts the whole process shares (the screen, the application), as the engine
// exposes them; ScopedRecord swaps one in for a scope and puts the previous one back (tests).
namespace platform {

template <class Info>
struct ProcessRecord {
    static Info& value() {
        static Info record;
        return record;
    }
};

template <class Info>
class ScopedRecord {
public:
    explicit ScopedRecord(const Info& info) : previous_(ProcessRecord<Info>::value()) {
        ProcessRecord<Info>::value() = info;
    }
    ~ScopedRecord() { ProcessRecord<Info>::value() = previous_; }
    ScopedRecord(const ScopedRecord&) = delete;
    ScopedRecord& operator=(const ScopedRecord&) = delete;

private:
    Info previous_;
};

}  // namespace platform
