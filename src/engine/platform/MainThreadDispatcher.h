#pragma once
#include "engine/core/World.h"
#include "engine/platform/DispatchQueue.h"

#include <memory>

// Hands work from other threads (HTTP, the ad network) to the main loop: actions enqueued from
// any thread run in order at the start of the next frame, before any component's Update.
// Added to the world with World::AddSystem.
class MainThreadDispatcher : public FrameSystem {
public:
    void Enqueue(DispatchQueue::Action action) { queue->Enqueue(std::move(action)); }
    void RunPending() { queue->RunPending(); }
    void BeforeUpdate() override { RunPending(); }

    // For threads that may outlive this dispatcher (see DispatchQueue).
    std::shared_ptr<DispatchQueue> Queue() const { return queue; }

private:
    std::shared_ptr<DispatchQueue> queue = std::make_shared<DispatchQueue>();
};
