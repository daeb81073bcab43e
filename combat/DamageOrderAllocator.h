#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "combat/Damage.h"

namespace tarnvale {

// Orders come and go by the dozen every frame: the blocks of spent ones are
// kept for the next instead of going back to the heap. Main thread only,
// like the queue. The list is never destroyed: orders still held at exit
// give their blocks back after every static is gone.
template <class T>
class DamageOrderAllocator {
public:
    using value_type = T;
    DamageOrderAllocator() = default;
    // The shared pointer rebinds the allocator to its own block type.
    template <class U>
    DamageOrderAllocator(const DamageOrderAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        std::vector<void*>& spare = Spare();
        if (count == 1 && !spare.empty()) {
            void* block = spare.back();
            spare.pop_back();
            return static_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) {
        std::vector<void*>& spare = Spare();
        if (count == 1 && spare.size() < kMostSpare) {
            spare.push_back(block);
            return;
        }
        ::operator delete(block);
    }
    template <class U>
    bool operator==(const DamageOrderAllocator<U>& /*other*/) const {
        return true;
    }

private:
    static constexpr std::size_t kMostSpare = 4096;
    static std::vector<void*>& Spare() {
        static auto* spare = new std::vector<void*>();
        return *spare;
    }
};

// A new order (or a new set of markers for one) in a reused block.
template <class... Args>
std::shared_ptr<Damage> MakeDamageOrder(Args&&... args) {
    return std::allocate_shared<Damage>(DamageOrderAllocator<Damage>{}, std::forward<Args>(args)...);
}
inline std::shared_ptr<DamageProperties> MakeDamageProperties() {
    return std::allocate_shared<DamageProperties>(DamageOrderAllocator<DamageProperties>{});
}

}  // namespace tarnvale
