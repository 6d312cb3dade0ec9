#pragma once
// The running level's boards, as the level flow and the level's goal lists share them (the record
// lives beside the level session's services so both can read it).
#include "gameplay/integration/GameLoopFieldData.h"
