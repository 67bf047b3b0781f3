#pragma once
// Counts the program's own heap allocations, for the frame budgets ("an idle frame allocates nothing") and
// the driver's `stats`. The count is exact in normal builds; under the sanitizers, which own operator new,
// Counting() is false and the figures stay 0.

#include <cstdint>

namespace engine {

struct HeapFigures {
    std::int64_t allocations = 0;  // calls of operator new since the start
    std::int64_t liveBytes = 0;    // bytes held now
};

bool HeapCounting();
HeapFigures Heap();

// Allocations made while a scope lives: `HeapScope scope; RunFrame(); scope.Allocations()`.
class HeapScope {
public:
    HeapScope() : start_(Heap().allocations) {}
    std::int64_t Allocations() const { return Heap().allocations - start_; }

private:
    std::int64_t start_;
};

}  // namespace engine
