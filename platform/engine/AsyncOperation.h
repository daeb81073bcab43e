#pragma once

#include <memory>

namespace tarnvale::engine {

// Progress of a background engine job (a scene load, an unload): a routine
// can `co_await` the shared_ptr.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

    void SetProgress(float progress) { progress_ = progress; }
    void Finish() {
        progress_ = 1.0f;
        done_ = true;
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace tarnvale::engine
