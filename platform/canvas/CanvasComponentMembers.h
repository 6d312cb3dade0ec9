#pragma once
// The canvas widgets' public state for developers' tools (see platform/scene/ComponentMembers.h).
namespace platform {

void RegisterCanvasComponentMembers();

}  // namespace platform
