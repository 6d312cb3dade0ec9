#pragma once
// A server started for one player's session ends with whoever started it: a script killed with
// SIGKILL cannot stop its children, so the kernel does (the parent's death signal), and a parent
// that was gone before the watch began ends the server at once.
#include <string_view>

#include <sys/types.h>

namespace velmora::tools {

// "--parent-pid" and its value: the process whose end ends this one.
inline constexpr std::string_view ParentPidOption = "--parent-pid";

// Reads a parent id given on the command line; false for anything but a whole number above 1.
bool ParseParentPid(std::string_view text, pid_t& parent);

// Asks for SIGTERM when the parent ends; false when `parent` is no longer this process's parent
// (it ended before the request was made), in which case the caller ends now.
bool EndWithParent(pid_t parent);

}  // namespace velmora::tools
