#include "platform/engine/Object.h"

#include "platform/engine/Static.h"

namespace tarnvale::engine {
namespace {
// Restarts with every runtime, so ids are the same from run to run.
Static<int> g_nextInstanceId{1};
}  // namespace

Object::Object() : instanceId_(g_nextInstanceId.Get()++) {}

Object::~Object() {
    if (anchor_) anchor_->alive = nullptr;
}

}  // namespace tarnvale::engine
