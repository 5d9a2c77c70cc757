// SPDX-License-Identifier: GPL-3.0-or-later
// An array of zeros that costs memory only where it is written.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace fraktale::poster {

// The C library hands out large zeroed blocks as fresh pages from the system, which become
// resident when first written: a fractal that reaches a tenth of a poster's pixels costs about
// a tenth of its buffers. Only for types that are valid as all-zero bytes.
template <class T>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t count)
        : m_data(static_cast<T*>(std::calloc(count == 0 ? 1 : count, sizeof(T)))), m_size(count) {
        if (!m_data) {
            throw std::bad_alloc();
        }
    }

    T* data() noexcept { return m_data.get(); }
    const T* data() const noexcept { return m_data.get(); }
    T& operator[](std::size_t i) noexcept { return m_data.get()[i]; }
    const T& operator[](std::size_t i) const noexcept { return m_data.get()[i]; }
    std::size_t size() const noexcept { return m_size; }

private:
    struct Free {
        void operator()(T* p) const noexcept { std::free(p); }
    };
    std::unique_ptr<T, Free> m_data;
    std::size_t m_size = 0;
};

}  // namespace fraktale::poster
