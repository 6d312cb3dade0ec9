#pragma once
// One task of a board's task machine: a small object with a routine the machine runs to its
// end. The gameplay makes its tasks (EmitTask) and hands them their board. The event hub names
// the type at namespace level; the gameplay calls it Task.
#include <memory>
#include <string>

#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class Field;
class LevelEvents;
class LevelGameplay;
class LiveContext;

class LevelGameplayTask : public std::enable_shared_from_this<LevelGameplayTask> {
public:
    virtual ~LevelGameplayTask() = default;

    std::weak_ptr<Field> field;
    std::weak_ptr<LevelGameplay> gameplay;
    std::shared_ptr<LevelEvents> events;

    // The gameplay's context.
    std::shared_ptr<LiveContext> context() const;

    // The task's class name.
    virtual std::string ToString() const = 0;
    // Once per object, when the gameplay made it.
    virtual void OnCreate();
    virtual platform::Routine Logic() = 0;
};

}  // namespace ombrix::gameplay::match3
