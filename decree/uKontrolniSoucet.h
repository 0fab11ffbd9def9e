#pragma once
// The checksum of a decree data file: every byte shifted left by its position
// modulo 16, combined by exclusive or. Plain C++ so that the build's own tool,
// which records the checksums of the shipped files, computes the same value.

#include <cstddef>
#include <cstdint>
#include <cstring>

class TKontrolniSoucet {
public:
  void Pridej(const unsigned char *Data, std::size_t Count) {
    std::size_t i = 0;
    for (; i < Count && FPosun != 0; ++i)
      PridejBajt(Data[i]);
    // Bytes 16 apart take the same shift, and a shift distributes over
    // exclusive or: whole runs of 16 bytes are first combined column by
    // column, a word at a time, and each column shifted once.
    if (Count - i >= 16) {
      std::uint64_t sloupce[2] = {0, 0};
      for (; Count - i >= 16; i += 16) {
        std::uint64_t slova[2];
        std::memcpy(slova, Data + i, sizeof slova);
        sloupce[0] ^= slova[0];
        sloupce[1] ^= slova[1];
      }
      unsigned char bajty[16];
      std::memcpy(bajty, sloupce, sizeof bajty);
      for (unsigned k = 0; k < 16; ++k)
        FSoucet ^= std::uint32_t(bajty[k]) << k;
    }
    for (; i < Count; ++i)
      PridejBajt(Data[i]);
  }
  std::uint32_t Hodnota() const { return FSoucet; }

private:
  void PridejBajt(unsigned char Bajt) {
    FSoucet ^= std::uint32_t(Bajt) << FPosun;
    FPosun = (FPosun + 1) % 16;
  }

  std::uint32_t FSoucet = 0;
  unsigned FPosun = 0;
};
