// The vector scans written once for any instruction set. A file that
// includes this defines, in an unnamed namespace of brenmarrow and before
// the include, a struct Isa with:
//   V                    the vector type; width: positions per vector (<= 32)
//   load(p), splat(b)    an unaligned load; a byte in every lane
//   eq<W>(x, y), gt<W>(x, y)   lane-wise ==, signed > of W-byte lanes (all ones where true)
//   invert(x), both(x, y)      not, and
//   swapBytes<W>(x)      each W-byte lane's bytes reversed
//   mask(x)              the top bit of each byte, as bits of a number
//   expandByte(row, at, out)   stores row[0 .. 8) + at at out[0 .. 8)
// Everything here stays in the including file (unnamed namespace), so the
// code of one instruction set never stands in for another's.
#pragma once

#include "core/engine/mask_offsets.h"
#include "core/engine/vector_hits.h"

namespace brenmarrow {
namespace {

// Writes at + b for each set bit b of mask (the hits of Isa::width
// positions from at on), ascending, to out; returns how many. Writes up to
// 8 entries past the last hit, within the room of one entry per position.
__attribute__((always_inline)) inline size_t expandMask(uint32_t mask, int32_t at, int32_t* out) {
  size_t k = 0;
  for (int byte = 0; byte < Isa::width / 8; ++byte) {
    const unsigned m = (mask >> (8 * byte)) & 0xffu;
    Isa::expandByte(maskOffsets.bits[m], at + 8 * byte, out + k);
    k += maskOffsets.count[m];
  }
  return k;
}

VectorPart findBytePairsWith(const uint8_t* data, int64_t positions, uint8_t first, uint8_t last, int32_t n,
                             int64_t base, int32_t* out) {
  const Isa::V firstV = Isa::splat(first), lastV = Isa::splat(last);
  VectorPart part;
  int64_t i = 0;
  for (; i + Isa::width <= positions; i += Isa::width) {
    const uint32_t m =
        Isa::mask(Isa::both(Isa::eq<1>(Isa::load(data + i), firstV), Isa::eq<1>(Isa::load(data + i + n - 1), lastV)));
    if (m != 0) part.hits += expandMask(m, static_cast<int32_t>(base + i), out + part.hits);
  }
  part.done = i;
  return part;
}

template <int Width, CompareOp Op>
__attribute__((always_inline)) inline Isa::V relation(Isa::V x, Isa::V y) {
  switch (Op) {
    case opLess: return Isa::gt<Width>(y, x);
    case opLessEqual: return Isa::invert(Isa::gt<Width>(x, y));
    case opEqual: return Isa::eq<Width>(x, y);
    case opGreaterEqual: return Isa::invert(Isa::gt<Width>(y, x));
    case opGreater: return Isa::gt<Width>(x, y);
    default: return Isa::invert(Isa::eq<Width>(x, y));
  }
}

// The lowest bit of each Width-byte lane in a mask.
template <int Width>
constexpr uint32_t laneStarts() {
  return Width == 1 ? 0xffffffffu : Width == 2 ? 0x55555555u : 0x11111111u;
}

// A value of Width bytes stands at every position. Loaded s bytes on (s <
// Width), lane j holds the value at position s + Width * j: the masks of
// the Width loads, each keeping its lanes' lowest bit moved s places up,
// give every position's result at its own bit.
template <int Width, CompareOp Op, bool HighFirst>
VectorPart compareWith(const uint8_t* a, const uint8_t* b, int64_t positions, int64_t base, int32_t* out) {
  VectorPart part;
  int64_t i = 0;
  for (; i + Isa::width <= positions; i += Isa::width) {
    uint32_t m = 0;
    for (int s = 0; s < Width; ++s) {
      Isa::V x = Isa::load(a + i + s), y = Isa::load(b + i + s);
      if (HighFirst) {
        x = Isa::swapBytes<Width>(x);
        y = Isa::swapBytes<Width>(y);
      }
      m |= (Isa::mask(relation<Width, Op>(x, y)) & laneStarts<Width>()) << s;
    }
    if (m != 0) part.hits += expandMask(m, static_cast<int32_t>(base + i), out + part.hits);
  }
  part.done = i;
  return part;
}

using CompareKernel = VectorPart (*)(const uint8_t*, const uint8_t*, int64_t, int64_t, int32_t*);

// The kernels of one width and byte order, by operator number.
constexpr int operatorNumbers = opNotEqual + 1;
template <int Width, bool HighFirst>
const CompareKernel kernelsByOp[operatorNumbers] = {
    nullptr,
    compareWith<Width, opLess, HighFirst>,
    compareWith<Width, opLessEqual, HighFirst>,
    compareWith<Width, opEqual, HighFirst>,
    compareWith<Width, opGreaterEqual, HighFirst>,
    compareWith<Width, opGreater, HighFirst>,
    compareWith<Width, opNotEqual, HighFirst>,
};

struct WidthKernels {
  int width;
  const CompareKernel* lowFirst;
  const CompareKernel* highFirst;
};
// One byte has no order: both orders are the same scan.
const WidthKernels kernelsByWidth[] = {
    {1, kernelsByOp<1, false>, kernelsByOp<1, false>},
    {2, kernelsByOp<2, false>, kernelsByOp<2, true>},
    {4, kernelsByOp<4, false>, kernelsByOp<4, true>},
};

VectorPart compareValuesWith(const uint8_t* a, const uint8_t* b, int64_t positions, int width, CompareOp op,
                             bool highFirst, int64_t base, int32_t* out) {
  if (op <= opNone || op >= operatorNumbers) return VectorPart();
  for (const WidthKernels& w : kernelsByWidth)
    if (w.width == width) return (highFirst ? w.highFirst : w.lowFirst)[op](a, b, positions, base, out);
  return VectorPart();
}

}  // namespace
}  // namespace brenmarrow
