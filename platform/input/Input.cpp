/*
 * Keeps one process-wide record of the installed input source and UI hit test, which Input's
 * static queries read on each call. ScopedInput saves both on construction and puts them back on
 * destruction, so nested scopes must end in reverse order.
 */
#include "platform/input/Input.h"

#include <utility>

namespace platform {

namespace {

struct InputState {
    const InputSource* source = nullptr;
    Input::UIHitTest uiHitTest;
};

InputState& state() {
    static InputState record;
    return record;
}

}  // namespace

const InputSource& Input::source() {
    static const NoInput none;
    return state().source ? *state().source : none;
}

void Input::setSource(const InputSource* source) { state().source = source; }

const InputSource* Input::installedSource() { return state().source; }

void Input::setUIHitTest(UIHitTest test) { state().uiHitTest = std::move(test); }

const Input::UIHitTest& Input::uiHitTest() { return state().uiHitTest; }

bool Input::hasUIEventSystem() { return static_cast<bool>(state().uiHitTest); }

// The test is checked before the call, since calling an empty std::function throws
// std::bad_function_call.
bool Input::isPointerOverUI(int pointerId) { return state().uiHitTest && state().uiHitTest(pointerId); }

ScopedInput::ScopedInput(const InputSource& source, Input::UIHitTest uiHitTest)
    : previous_(Input::installedSource()), previousHitTest_(Input::uiHitTest()) {
    Input::setSource(&source);
    Input::setUIHitTest(std::move(uiHitTest));
}

ScopedInput::~ScopedInput() {
    Input::setSource(previous_);
    Input::setUIHitTest(std::move(previousHitTest_));
}

}  // namespace platform
