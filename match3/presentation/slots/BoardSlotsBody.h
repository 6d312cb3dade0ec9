#pragma once
// The visible body of a board's cells: the background mesh, the frame, one background sprite
// per cell coloured as a checkerboard, and the per-cell bodies that carry the gravity arrows.
// It rebuilds all of them from the board's cells at most once a frame, and plays the cells'
// hide animation before the board goes. Sprites are made once and reused: fewer cells leave
// the surplus sprites inactive.
#include <cstdint>
#include <string>
#include <vector>

#include "match3/model/contents/PooledBody.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/presentation/slots/BorderRenderer.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "platform/render/Renderers.h"

namespace ombrix::gameplay::match3 {

class BoardSlotsBody : public platform::Cloneable<BoardSlotsBody, SlotsBody>, public PooledBody {
public:
    static constexpr const char* showClip = "Show";
    static constexpr const char* hideClip = "Hide";

    platform::Ref<SlotRenderer> slotRenderer;
    platform::Ref<BorderRenderer> borderRenderer;
    // The template cell sprite; its object carries a SlotBody and, when cells animate, a clip
    // player. Without it no cell sprites are made.
    platform::Ref<platform::SpriteRenderer> slotBackground;
    platform::Ref<ContentAnimator> animator;
    bool animateSlots = false;
    bool animate = false;
    platform::Color oddSlotColor{0.23f, 0.38f, 1.0f, 1.0f};
    platform::Color evenSlotColor{0.23f, 0.32f, 0.55f, 1.0f};
    // Sprite 0 is the template itself, every further one a clone of it.
    std::vector<platform::Ref<platform::SpriteRenderer>> slots;
    // No rebuild yet: the first one runs whatever the frame.
    int64_t _lastRebuildFrame = -1;
    bool _shouldInitSlotBodies = true;

    void Initialize() override;
    void Rebuild(const std::vector<int2>& coordinates) override;
    void ForceRebuild(const std::vector<int2>& coordinates);
    platform::Enumerator Hide() override;
    platform::Routine PlaySlots(std::string clip);
    void AnimateSlots(const std::function<void(ContentAnimator&)>& action);
    void ClearSlots();
    platform::SpriteRenderer* EmitSlot(int2 c, size_t index);
    void InitSlotBody(SlotBody* body, int2 c);

    void OnReleaseToPool() override;

protected:
    void OnKill() override;
    // A body cloned from its template draws with its own parts.
    void onCloned(const platform::CloneMap& map) override;

private:
    platform::Routine Hiding();
};

}  // namespace ombrix::gameplay::match3
