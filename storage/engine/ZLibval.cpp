/*
 * Wraps zlib in two streams over a QIODevice and packs single text values with them. Compressed
 * bytes pass through one buffer in each stream: the compressor writes it out when full and at the
 * end, the decompressor refills it when all input is used. Each stream remembers its position in
 * the device and returns there before working, so the device may be moved between calls. In both
 * directions the Adler-32 checksum can be left to the caller, who computes it with Adler32. Text
 * values carry a marker and a length in front of the zlib data, and values without the marker are
 * taken as plain.
 */
#include "storage/engine/ZLibval.h"

#include "storage/engine/unCteniDokumentu.h"
#include "storage/engine/unErrors.h"

#include <QBuffer>
#include <QDir>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

const char kCompressedTextMarker[39] = "{498A6079-8E37-4754-AE69-BDB5A488D2F1}";

namespace {

// The marker without the terminating zero that its array also holds.
constexpr int kMarkerSize = 38;
// Bytes handed to zlib in one call; its counters are 32-bit.
constexpr qint64 kMaxChunk = 1 << 30;

int ZlibLevel(TCompressionLevel level) {
  switch (level) {
  case clNone:
    return 0;
  case clFastest:
    return 1;
  case clMax:
    return 9;
  case clDefault:
    break;
  }
  return Z_DEFAULT_COMPRESSION;
}

// Negative zlib results are errors. Z_OK, Z_STREAM_END and Z_NEED_DICT are not negative and go
// back to the caller, who has to tell them apart.
int CCheck(int result) {
  if (result < 0)
    throw ECompressionError(DamagedFileMessage());
  return result;
}

int DCheck(int result) {
  if (result < 0)
    throw EDecompressionError(DamagedFileMessage());
  return result;
}

QString InvalidOperation() { return QStringLiteral("Invalid stream operation"); }

} // namespace

// ---------------------------------------------------------------- checksum

std::uint32_t Adler32(std::uint32_t adler, const std::uint8_t *data, std::size_t count) {
  constexpr std::uint32_t kBase = 65521;
  // The most bytes after which the sums, taken modulo kBase before, still fit in 32 bits.
  constexpr std::size_t kMaxRun = 5552;
  // The low half is the running sum of the bytes, the high half the sum of those sums. From the
  // usual start value 1, the single byte 97 gives s1 = 98 and s2 = 98, so 0x00620062.
  std::uint32_t s1 = adler & 0xffff;
  std::uint32_t s2 = adler >> 16;
#ifdef __SSE2__
  // Sixteen bytes at a time: s1 grows by their sum, s2 by 16 times s1 before
  // them and their sum weighted 16 down to 1.
  const __m128i zero = _mm_setzero_si128();
  const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  while (count >= 16) {
    // At most 5552 / 16 = 347 blocks are summed before the modulo, which keeps the 32-bit lanes
    // from overflowing.
    const std::size_t blocks = std::min(count, kMaxRun) / 16;
    count -= blocks * 16;
    __m128i sums = zero;     // of the bytes so far
    __m128i previous = zero; // of sums before each block
    __m128i weighted = zero;
    for (std::size_t b = 0; b < blocks; ++b, data += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
      previous = _mm_add_epi32(previous, sums);
      sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
    }
    const auto total = [](__m128i v) {
      alignas(16) std::uint32_t lanes[4];
      _mm_store_si128(reinterpret_cast<__m128i *>(lanes), v);
      return std::uint64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
    };
    // For one block of sixteen bytes of value 1 with s1 = 1 and s2 = 0, previous is 0 and weighted
    // is 136, so s2 becomes 16 + 136 = 152, as it would byte by byte. The formula needs s1 from
    // before the run, so s1 is updated only afterwards.
    const std::uint64_t s2Wide =
        s2 + 16 * (std::uint64_t(s1) * blocks + total(previous)) + total(weighted);
    s1 = std::uint32_t((s1 + total(sums)) % kBase);
    s2 = std::uint32_t(s2Wide % kBase);
  }
#endif
  // Takes the last bytes, fewer than sixteen, after the SSE2 loop, or the whole input where SSE2
  // is not available.
  while (count > 0) {
    const std::size_t run = std::min(count, kMaxRun);
    count -= run;
    for (const std::uint8_t *end = data + run; data < end; ++data) {
      s1 += *data;
      s2 += s1;
    }
    s1 %= kBase;
    s2 %= kBase;
  }
  return (s2 << 16) | s1;
}

// ---------------------------------------------------------------- common

TCustomZlibStream::TCustomZlibStream(QIODevice *stream)
    : FStrm(stream), FStrmPos(stream->pos()), FBuffer(new char[kBufferSize]) {}

TCustomZlibStream::~TCustomZlibStream() = default;

void TCustomZlibStream::Progress() {
  if (FOnProgress)
    FOnProgress();
}

// Other code may have moved the device since the last call. A sequential device cannot seek and is
// left alone.
void TCustomZlibStream::RestorePosition() {
  if (!FStrm->isSequential() && FStrm->pos() != FStrmPos)
    FStrm->seek(FStrmPos);
}

// ---------------------------------------------------------------- compression

TCompressionStream::TCompressionStream(TCompressionLevel level, QIODevice *dest)
    : TCustomZlibStream(dest), FLevel(ZlibLevel(level)) {
  FZRec.next_out = reinterpret_cast<Bytef *>(FBuffer.get());
  FZRec.avail_out = kBufferSize;
  CCheck(deflateInit(&FZRec, FLevel));
}

// A destructor must not throw, so an error while finishing is lost here; whoever needs to know of
// it calls Finish first. The device has to outlive the stream, because this may still write to it.
TCompressionStream::~TCompressionStream() {
  if (!FFinished) {
    try {
      Finish();
    } catch (...) {
    }
  }
  deflateEnd(&FZRec);
}

void TCompressionStream::WriteBuffer(qint64 count) {
  // A short write counts as a failure, since a gap would ruin all the compressed data after it.
  if (count > 0 && FStrm->write(FBuffer.get(), count) != count) {
    const QString reason = FileErrorReason(*FStrm);
    if (const auto *file = qobject_cast<const QFileDevice *>(FStrm))
      throw EInOutError(QStringLiteral("Chyba při zápisu do souboru %1 (%2) !")
                            .arg(QDir::toNativeSeparators(file->fileName()), reason));
    throw ECompressionError(QStringLiteral("Chyba při zápisu komprimovaných dat (%1) !").arg(reason));
  }
  FStrmPos = FStrm->pos();
  FZRec.next_out = reinterpret_cast<Bytef *>(FBuffer.get());
  FZRec.avail_out = kBufferSize;
  Progress();
}

qint64 TCompressionStream::Write(const void *buffer, qint64 count) {
  if (FFinished)
    throw ECompressionError(InvalidOperation());
  RestorePosition();
  const auto *p = static_cast<const Bytef *>(buffer);
  for (qint64 left = count; left > 0;) {
    const qint64 chunk = std::min(left, kMaxChunk);
    FZRec.next_in = const_cast<Bytef *>(p);
    FZRec.avail_in = uInt(chunk);
    // deflate may keep data inside or leave it in the buffer, so after Write the device need not
    // hold all of it until the stream is finished. The buffer is emptied as soon as it is full, so
    // the next call always finds room for output.
    while (FZRec.avail_in > 0) {
      CCheck(deflate(&FZRec, Z_NO_FLUSH));
      if (FZRec.avail_out == 0)
        WriteBuffer(kBufferSize);
    }
    p += chunk;
    left -= chunk;
  }
  return count;
}

void TCompressionStream::Deflate(int flush) {
  FZRec.next_in = nullptr;
  FZRec.avail_in = 0;
  // A full buffer is written out and deflate called again until it reports the end. Calling it
  // with no room for output would be an error, which emptying the buffer prevents.
  while (CCheck(deflate(&FZRec, flush)) != Z_STREAM_END) {
    if (FZRec.avail_out == 0)
      WriteBuffer(kBufferSize);
  }
}

void TCompressionStream::Finish() {
  if (FFinished)
    return;
  // Without the caller's checksum there is no whole stream to finish.
  if (FCallerChecksum)
    throw ECompressionError(InvalidOperation());
  RestorePosition();
  Deflate(Z_FINISH);
  WriteBuffer(kBufferSize - FZRec.avail_out);
  FFinished = true;
}

void TCompressionStream::LeaveChecksumToCaller() {
  // Allowed only before the first byte, because the header has to stand at the start of the output
  // and the deflate state is replaced.
  if (FZRec.total_in != 0 || FFinished)
    throw ECompressionError(InvalidOperation());
  // A raw deflate between the zlib header and trailer written here, which
  // are the ones zlib itself would write.
  deflateEnd(&FZRec);
  // Null allocator fields make zlib use its own, so the structure is cleared before it is
  // initialised again.
  FZRec = z_stream{};
  // Negative window bits ask for raw deflate without header and trailer; the window stays the 32
  // KB that 0x78 announces.
  CCheck(deflateInit2(&FZRec, FLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY));
  // The default level is -1 and has to be tested first, or it would fall under the levels below 2.
  const int levelFlags = FLevel == Z_DEFAULT_COMPRESSION ? 2 : FLevel < 2 ? 0 : FLevel < 6 ? 1 : FLevel == 6 ? 2 : 3;
  unsigned header = (0x78u << 8) | unsigned(levelFlags << 6);
  // The two header bytes, read as one number, must be divisible by 31. For the default level
  // 0x7880 is 30848 with remainder 3, so 28 is added and 0x789C results. At most 31 is added,
  // which fits into the five low bits still zero.
  header += 31 - header % 31;
  FBuffer[0] = char(header >> 8);
  FBuffer[1] = char(header & 0xff);
  FZRec.next_out = reinterpret_cast<Bytef *>(FBuffer.get()) + 2;
  FZRec.avail_out = kBufferSize - 2;
  FCallerChecksum = true;
}

// The checksum has to be the Adler-32 of all bytes given to Write, in their order. It is not
// checked here; a wrong one makes a normal zlib reader reject the stream.
void TCompressionStream::FinishWithChecksum(std::uint32_t checksum) {
  if (FFinished || !FCallerChecksum)
    throw ECompressionError(InvalidOperation());
  RestorePosition();
  Deflate(Z_FINISH);
  // The trailer needs four bytes in one piece, so a nearly full buffer is written out first.
  if (FZRec.avail_out < 4)
    WriteBuffer(kBufferSize - FZRec.avail_out);
  qToBigEndian(checksum, FZRec.next_out);
  // Only the free space is adjusted, since WriteBuffer takes its count from it and then resets
  // next_out.
  FZRec.avail_out -= 4;
  WriteBuffer(kBufferSize - FZRec.avail_out);
  FFinished = true;
}

qint64 TCompressionStream::Read(void *, qint64) { throw ECompressionError(InvalidOperation()); }

// Only the query for the current position is supported, as written output cannot be revisited.
qint64 TCompressionStream::Seek(qint64 offset, TSeekOrigin origin) {
  if (offset == 0 && origin == soCurrent)
    return Position();
  throw ECompressionError(InvalidOperation());
}

// ---------------------------------------------------------------- decompression

TDecompressionStream::TDecompressionStream(QIODevice *source) : TCustomZlibStream(source) {
  FZRec.next_in = reinterpret_cast<Bytef *>(FBuffer.get());
  FZRec.avail_in = 0;
  DCheck(inflateInit(&FZRec));
}

TDecompressionStream::~TDecompressionStream() { inflateEnd(&FZRec); }

// Fewer bytes than asked for mean that the stream ended or the source ran dry; Finished tells
// which.
qint64 TDecompressionStream::Read(void *buffer, qint64 count) {
  RestorePosition();
  auto *p = static_cast<Bytef *>(buffer);
  qint64 produced = 0;
  while (produced < count && !FEnded) {
    if (FZRec.avail_in == 0) {
      // The buffer was read up to here; a read of fewer than four bytes
      // keeps some of the tail before it.
      const size_t read = size_t(FZRec.next_in - reinterpret_cast<Bytef *>(FBuffer.get()));
      // The checksum may be split between two buffers, so the last four bytes used are kept. After
      // a read of one byte, kept is 3: three older bytes move to the front of FTail and the new
      // one becomes the fourth.
      const size_t kept = sizeof FTail - std::min(read, sizeof FTail);
      std::memmove(FTail, FTail + sizeof FTail - kept, kept);
      std::memcpy(FTail + kept, FZRec.next_in - (sizeof FTail - kept), sizeof FTail - kept);
      const qint64 got = FStrm->read(FBuffer.get(), kBufferSize);
      if (got <= 0)
        return produced;
      FStrmPos = FStrm->pos();
      FZRec.next_in = reinterpret_cast<Bytef *>(FBuffer.get());
      FZRec.avail_in = uInt(got);
      Progress();
    }
    const qint64 want = std::min(count - produced, kMaxChunk);
    FZRec.next_out = p + produced;
    FZRec.avail_out = uInt(want);
    const int result = DCheck(inflate(&FZRec, Z_NO_FLUSH));
    produced += want - FZRec.avail_out;
    if (result == Z_STREAM_END)
      FEnded = true;
    else if (result == Z_NEED_DICT)
      throw EDecompressionError(DamagedFileMessage());
  }
  return produced;
}

// zlib still reads past the four checksum bytes but no longer compares them, so the caller has to
// compare StoredChecksum with its own sum.
void TDecompressionStream::LeaveChecksumToCaller() { DCheck(inflateValidate(&FZRec, 0)); }

std::uint32_t TDecompressionStream::StoredChecksum() const {
  if (!FEnded)
    throw EDecompressionError(InvalidOperation());
  // The four bytes in front of where the input stopped, big-endian.
  const auto *start = reinterpret_cast<const unsigned char *>(FBuffer.get());
  const qint64 inBuffer = FZRec.next_in - start;
  unsigned char bytes[4];
  for (int i = 0; i < 4; ++i) {
    // If the input stopped one byte into the buffer, inBuffer is 1 and at runs from -3 to 0: three
    // bytes come from FTail[1] to FTail[3] and the last from start[0].
    const qint64 at = inBuffer - 4 + i;
    bytes[i] = at >= 0 ? start[at] : FTail[4 + at];
  }
  return qFromBigEndian<std::uint32_t>(bytes);
}

qint64 TDecompressionStream::Write(const void *, qint64) { throw EDecompressionError(InvalidOperation()); }

qint64 TDecompressionStream::Seek(qint64 offset, TSeekOrigin origin) {
  // Going back is possible only to the very start, by decompressing again from position 0 of the
  // source, where the compressed data has to begin.
  if (offset == 0 && origin == soBeginning) {
    DCheck(inflateReset(&FZRec));
    FZRec.next_in = reinterpret_cast<Bytef *>(FBuffer.get());
    FZRec.avail_in = 0;
    FEnded = false;
    FStrm->seek(0);
    FStrmPos = 0;
    return 0;
  }
  qint64 skip = -1;
  if (origin == soCurrent && offset >= 0)
    skip = offset;
  else if (origin == soBeginning && offset >= Position())
    skip = offset - Position();
  if (skip < 0)
    throw EDecompressionError(InvalidOperation());
  char drop[4096];
  // Moving forward means reading and dropping: from position 100 to 250 it drops 150 bytes. If the
  // data ends sooner, the position returned is smaller than the one asked for.
  while (skip > 0) {
    const qint64 n = Read(drop, std::min<qint64>(skip, sizeof drop));
    if (n <= 0)
      break;
    skip -= n;
  }
  return Position();
}

// ---------------------------------------------------------------- text values

void CompressText(const QByteArray &text, QByteArray &packed) {
  QByteArray compressed;
  {
    QBuffer sink(&compressed);
    sink.open(QIODevice::WriteOnly);
    TCompressionStream zip(clFastest, &sink);
    zip.Write(text.constData(), text.size());
    // Finish is called here and not left to the destructor, which would swallow an error.
    zip.Finish();
  }
  packed.clear();
  packed.reserve(kMarkerSize + 4 + compressed.size());
  packed.append(kCompressedTextMarker, kMarkerSize);
  char size[4];
  // This is the length of the compressed data, not of the text; it lets a reader ignore bytes
  // behind the value.
  qToLittleEndian<qint32>(qint32(compressed.size()), size);
  packed.append(size, 4);
  packed.append(compressed);
}

namespace {

// The largest value the program writes is a bitmap photo: a picture is only
// taken when the image reader decodes it, and the reader refuses more than
// 128 MiB of pixels (its allocation limit), so the bitmap holds at most that
// and its headers (a BMP takes no more bytes a pixel than its decoded image).
// Texts (descriptions, comments, the snippet store) stay far below. A value
// beyond this did not come from the program and would cost seconds at
// every read.
constexpr qsizetype kLargestText = (qsizetype(128) << 20) + (qsizetype(1) << 20);
// Deflate makes at most about 1032 bytes of one: a value packed into fewer
// bytes than this cannot pass the limit.
constexpr qsizetype kSmallestOversize = kLargestText / 1032;

bool HasMarker(const char *data, qint64 size) {
  return size >= kMarkerSize && std::memcmp(data, kCompressedTextMarker, kMarkerSize) == 0;
}

void Inflate(const char *data, qint64 size, QByteArray &text) {
  if (size < kMarkerSize + 4)
    throw EDecompressionError(DamagedFileMessage());
  const qint32 n = qFromLittleEndian<qint32>(data + kMarkerSize);
  // Of a value of 100 bytes, 38 are marker and 4 length, so n may be at most 58.
  if (n < 0 || n > size - kMarkerSize - 4)
    throw EDecompressionError(DamagedFileMessage());
  QByteArray input = QByteArray::fromRawData(data + kMarkerSize + 4, n);
  QBuffer source(&input);
  source.open(QIODevice::ReadOnly);
  TDecompressionStream unzip(&source);
  QByteArray out;
  constexpr qint64 kBlock = 65536;
  for (;;) {
    const qsizetype at = out.size();
    // The output grows by one block per round until a read comes back short. For 70000 bytes the
    // rounds give 65536 and 4464; a text of exactly 65536 bytes needs a second round that gives 0.
    out.resize(at + kBlock);
    const qint64 got = unzip.Read(out.data() + at, kBlock);
    out.resize(at + got);
    // A few kilobytes of a damaged document could otherwise ask for
    // gigabytes here.
    if (out.size() > kLargestText)
      throw EDecompressionError(DamagedFileMessage());
    if (got < kBlock)
      break;
  }
  // Truncated input also ends the loop with a short read; only the end mark of the stream proves
  // that the text is whole. The result is handed over after this test, so a failure leaves text
  // unchanged.
  if (!unzip.Finished())
    throw EDecompressionError(DamagedFileMessage());
  text = std::move(out);
}

} // namespace

// Judges the unpacked size alone. Plain values and values with a bad length return true, since the
// length is checked by Inflate when the value is read.
bool CompressedTextFits(const void *Buffer, qint64 Size) {
  const char *data = static_cast<const char *>(Buffer);
  const qint64 size = Size;
  if (!HasMarker(data, size) || size < kMarkerSize + 4)
    return true;
  const qint32 n = qFromLittleEndian<qint32>(data + kMarkerSize);
  // kSmallestOversize works out to 131072 bytes, so shorter packed values need no trial run.
  if (n < 0 || n > size - kMarkerSize - 4 || n < kSmallestOversize)
    return true;
  z_stream z{};
  DCheck(inflateInit(&z));
  z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data + kMarkerSize + 4));
  z.avail_in = uInt(n);
  std::unique_ptr<Bytef[]> out(new Bytef[65536]);
  int result = Z_OK;
  // The output is only counted, each round overwriting the same 64 KB. The loop ends at the end of
  // the stream, at an error or once the limit is passed; an error before the limit still counts as
  // fitting.
  while (result == Z_OK && qint64(z.total_out) <= kLargestText) {
    z.next_out = out.get();
    z.avail_out = 65536;
    result = inflate(&z, Z_NO_FLUSH);
  }
  const bool fits = qint64(z.total_out) <= kLargestText;
  inflateEnd(&z);
  return fits;
}

void DecompressText(const QByteArray &packed, QByteArray &text) {
  if (HasMarker(packed.constData(), packed.size()))
    Inflate(packed.constData(), packed.size(), text);
  else
    text = packed;
}

void DecompressTextBuffer(const void *buffer, int size, QByteArray &text) {
  const char *data = static_cast<const char *>(buffer);
  if (size < 0)
    size = 0;
  if (HasMarker(data, size)) {
    Inflate(data, size, text);
    return;
  }
  // Plain text ends at the first zero byte: five bytes "ab", zero, "cd" give "ab". Packed data may
  // contain zeros, so the marker has to be tested before this.
  const void *zero = size > 0 ? std::memchr(data, 0, size_t(size)) : nullptr;
  text = QByteArray(data, zero ? static_cast<const char *>(zero) - data : size);
}
