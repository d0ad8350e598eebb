#pragma once

#include <array>
#include <cstddef>

namespace salon {

// An array counted from 1, like the tools, nails and picture files that it stands for.
template <class T, std::size_t N>
struct Numbered : std::array<T, N> {
    static constexpr int COUNT = N;

    constexpr T& operator[](int number) { return std::array<T, N>::operator[](number - 1); }
    constexpr const T& operator[](int number) const { return std::array<T, N>::operator[](number - 1); }
};

}  // namespace salon
