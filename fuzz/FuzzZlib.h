#pragma once
// The zlib side of a document for the fuzz targets: a document is a fixed
// head and a zlib stream of its tables, so byte mutations almost never reach
// past the inflate; the targets work on the inflated tables instead.

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kDocumentHead = 46;
constexpr std::size_t kMaxInflated = 1 << 20;

// One inflate and one deflate state for the whole run: set up anew for every
// input, each costs more under the sanitizers than the mutation itself.
struct TZlibStates {
  z_stream In{};
  z_stream Out{};
  bool Ready = false;
  TZlibStates() { Ready = inflateInit(&In) == Z_OK && deflateInit(&Out, 1) == Z_OK; }
};

inline TZlibStates &Zlib() {
  static TZlibStates states;
  return states;
}

// Data inflated into Out, at most kMaxInflated bytes; false unless the stream ends there.
inline bool Inflate(const std::uint8_t *data, std::size_t size, std::vector<std::uint8_t> &out) {
  z_stream &z = Zlib().In;
  if (!Zlib().Ready || inflateReset(&z) != Z_OK)
    return false;
  out.resize(std::max<std::size_t>(size * 4, 4096));
  z.next_in = const_cast<Bytef *>(data);
  z.avail_in = uInt(size);
  int result = Z_OK;
  while (result == Z_OK) {
    if (z.total_out == out.size()) {
      if (out.size() >= kMaxInflated)
        break;
      out.resize(std::min(out.size() * 2, kMaxInflated));
    }
    z.next_out = out.data() + z.total_out;
    z.avail_out = uInt(out.size() - z.total_out);
    result = inflate(&z, Z_NO_FLUSH);
  }
  out.resize(z.total_out);
  return result == Z_STREAM_END;
}

// Level 1 as compress2 would, into Packed.
inline bool Deflate(const std::uint8_t *data, std::size_t size, std::vector<std::uint8_t> &packed) {
  z_stream &z = Zlib().Out;
  if (!Zlib().Ready || deflateReset(&z) != Z_OK)
    return false;
  packed.resize(deflateBound(&z, uLong(size)));
  z.next_in = const_cast<Bytef *>(data);
  z.avail_in = uInt(size);
  z.next_out = packed.data();
  z.avail_out = uInt(packed.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END)
    return false;
  packed.resize(z.total_out);
  return true;
}
