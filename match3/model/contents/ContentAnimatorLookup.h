#pragma once
// Where a content's animations play: found once on its body and remembered. A destroyed
// animator reads as none through its handle, and is looked up again. A body found holding none
// anywhere in its tree (nearly every chip's) is searched again only once its tree changed.
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class SpaceObject;

struct ContentAnimatorLookup {
    // The lookup of a one-look kind: the remembered animator; else the one the body's
    // AnimatorHolder names; else one on the body itself; else the first below it.
    static platform::Animator* SimpleKind(platform::Ref<platform::Animator>& remembered, const SpaceObject* body);
};

}  // namespace ombrix::gameplay::match3
