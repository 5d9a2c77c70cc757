// SPDX-License-Identifier: GPL-3.0-or-later
// A stable fingerprint of a run: FNV-1a over every pass record, the final state and the pixels.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/memory_host.h"

namespace fraktale::testing_support {

// FNV-1a, 64 bits, over the little-endian bytes of each value in the order they are added, so
// a fingerprint is the same on every machine and with every standard library.
class TraceHash {
public:
    void addBytes(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            m_hash = (m_hash ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
    void add(std::uint64_t value) { addBytes(value, 8); }
    void add(std::uint32_t value) { addBytes(value, 4); }
    void add(std::int32_t value) { addBytes(static_cast<std::uint32_t>(value), 4); }
    void add(std::int16_t value) { addBytes(static_cast<std::uint16_t>(value), 2); }
    void add(std::uint8_t value) { addBytes(value, 1); }
    void add(bool value) { addBytes(value ? 1 : 0, 1); }
    void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
    void add(float value) { add(std::bit_cast<std::uint32_t>(value)); }

    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

// Hashes every pass as the run reports it: pass number, plotted position, colour, reset.
class HashingObserver : public PassObserver {
public:
    void passDone(const PassRecord& record) override {
        hash.add(record.pass);
        hash.add(record.px);
        hash.add(record.py);
        hash.add(record.argb);
        hash.add(record.reset);
        ++passes;
        resets += record.reset ? 1 : 0;
    }
    TraceHash hash;
    std::uint64_t passes = 0;
    std::uint64_t resets = 0;
};

// Adds the generator's state after the run and the picture.
inline void addFinalState(TraceHash& hash, Generator& gen, const MemoryHost& host) {
    for (int k = 1; k <= 3; ++k) {
        hash.add(gen.w[k]);
        hash.add(gen.uvw[k]);
    }
    for (const double v :
         {gen.x, gen.y, gen.z, gen.x_offset, gen.y_offset, gen.x_scala, gen.y_scala, gen.jitter}) {
        hash.add(v);
    }
    for (const float v :
         {gen.zz, gen.x_next, gen.y_next, gen.z_next, gen.m11, gen.m12, gen.m13, gen.m21, gen.m22,
          gen.m23, gen.m31, gen.m32, gen.m33, gen.m10, gen.m20, gen.m30}) {
        hash.add(v);
    }
    for (const std::int16_t v : {gen.sym, gen.i1, gen.i2, gen.i3, gen.Fktn, gen.Matrix_Nr}) {
        hash.add(v);
    }
    for (const std::uint8_t v :
         {gen.Farbe, gen.Eigen, gen.Wechsel, gen.Zykl, gen.Farb_Typ, gen.col_R, gen.col_G,
          gen.col_B, gen.fak_R, gen.fak_G, gen.fak_B}) {
        hash.add(v);
    }
    hash.add(gen.Ring);
    hash.add(gen.halt);
    for (std::size_t i = 0; i < gen.cos_tab.size(); ++i) {
        hash.add(gen.cos_tab[i]);
        hash.add(gen.sin_tab[i]);
    }
    hash.add(gen.random().state());
    for (const std::uint32_t pixel : host.pixels()) {
        hash.add(pixel);
    }
}

inline std::string hexHash(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace fraktale::testing_support
