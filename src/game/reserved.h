// A vector that keeps at least N places reserved, also in its copies.
// The world hands out references into its record vectors and relies on
// appends below the reserve never moving the storage; a plain vector's copy
// would drop that reserve, so a copied world could dangle a reference on
// its first spawn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace game {

template <class T, std::size_t N>
class Reserved : public std::vector<T> {
public:
    Reserved() { this->reserve(N); }
    Reserved(const Reserved& o) : std::vector<T>() {
        this->reserve(std::max(N, o.size()));
        this->assign(o.begin(), o.end());
    }
    Reserved(Reserved&& o) noexcept : std::vector<T>(std::move(o)) {}
    Reserved& operator=(const Reserved& o) {
        if (this != &o) {
            this->reserve(std::max(N, o.size()));
            this->assign(o.begin(), o.end());
        }
        return *this;
    }
    Reserved& operator=(Reserved&& o) noexcept {
        std::vector<T>::operator=(std::move(o));
        return *this;
    }
};

}  // namespace game
