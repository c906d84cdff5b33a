#pragma once

namespace platform {

/// Sets the heap up for a game: what a scene frees is kept for the next, and new memory comes in huge pages where the
/// system has them. Faulting memory in 4 KB at a time is otherwise most of what a launch or a new texture costs.
/// Call it first of all.
void PrepareHeap();

}  // namespace platform
