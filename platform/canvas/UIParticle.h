#pragma once
// A particle burst inside the UI: played, it throws a ring of small sparks out from the middle
// of its rectangle that grow apart and fade over `duration` seconds of scaled game time, then
// draws nothing until it is played again. It is drawn as a mesh on the canvas like any other
// element, so headless tests read the sparks from the draw list and the window shows them.
#include "platform/render/Graphic.h"

namespace platform {

class UIParticle final : public Cloneable<UIParticle, Graphic> {
public:
    static constexpr int kSparks = 8;

    float duration = 0.4f;
    // How far the sparks fly, in canvas units, and the side of one spark.
    float radius = 40.0f;
    float sparkSize = 8.0f;

    // A play during a burst starts it again.
    void Play();
    bool isPlaying() const { return elapsed_ >= 0.0f; }
    int playCount() const { return playCount_; }

protected:
    void update() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    float elapsed_ = -1.0f;
    int playCount_ = 0;
};

}  // namespace platform
