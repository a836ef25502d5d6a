/*
 * Each new Object takes the next atomic counter value and a fresh liveness cell.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), cell_(std::make_shared<LiveCell>()) { cell_->object = this; }

Object::~Object() { cell_->object = nullptr; }

}  // namespace engine
