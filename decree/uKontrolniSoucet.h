#pragma once
// The checksum of a decree data file: every byte shifted left by its position
// modulo 16, combined by exclusive or. Plain C++ so that the build's own tool,
// which records the checksums of the shipped files, computes the same value.

#include <cstddef>
#include <cstdint>

class TKontrolniSoucet {
public:
  void Pridej(const unsigned char *Data, std::size_t Count) {
    for (std::size_t i = 0; i < Count; ++i) {
      FSoucet ^= std::uint32_t(Data[i]) << FPosun;
      FPosun = (FPosun + 1) % 16;
    }
  }
  std::uint32_t Hodnota() const { return FSoucet; }

private:
  std::uint32_t FSoucet = 0;
  unsigned FPosun = 0;
};
