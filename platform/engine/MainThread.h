#pragma once

#include <thread>

namespace tarnvale::engine::detail {

// The thread the game runs on; a default id means "no runtime". The runtime
// sets it when it is made and puts the previous one back when it goes.
std::thread::id ExchangeMainThread(std::thread::id thread);

}  // namespace tarnvale::engine::detail
