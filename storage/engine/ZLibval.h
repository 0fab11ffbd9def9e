#pragma once
// zlib's deflate and inflate as a write-only and a read-only stream over a
// QIODevice, in blocks of 65536 bytes; and compressed text values.

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <zlib.h>

class QIODevice;

enum TCompressionLevel { clNone, clFastest, clDefault, clMax };

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class TCustomZlibStream {
public:
  TCustomZlibStream(const TCustomZlibStream &) = delete;
  TCustomZlibStream &operator=(const TCustomZlibStream &) = delete;
  // Called after each block read from or written to the underlying stream.
  void SetOnProgress(std::function<void()> handler) { FOnProgress = std::move(handler); }

protected:
  explicit TCustomZlibStream(QIODevice *stream);
  ~TCustomZlibStream();
  void Progress();
  // Puts the underlying stream back where this object left it.
  void RestorePosition();

  QIODevice *FStrm;
  qint64 FStrmPos;
  std::function<void()> FOnProgress;
  z_stream FZRec{};
  static constexpr int kBufferSize = 65536;
  std::unique_ptr<char[]> FBuffer;
};

class TCompressionStream final : public TCustomZlibStream {
public:
  TCompressionStream(TCompressionLevel level, QIODevice *dest);
  // Finishes the stream when Finish was not called; errors are then lost, so
  // callers that need the whole output call Finish.
  ~TCompressionStream();
  qint64 Write(const void *buffer, qint64 count);
  qint64 Read(void *buffer, qint64 count);
  // Only a seek of 0 from the current position: the bytes taken in so far.
  qint64 Seek(qint64 offset, TSeekOrigin origin);
  qint64 Position() const { return qint64(FZRec.total_in); }
  // Writes all remaining compressed bytes.
  void Finish();
  // Deflates without the checksum, which takes a good part of the time: the
  // caller computes the Adler-32 of what it writes (on another thread, say)
  // and hands it to FinishWithChecksum. Before the first Write.
  void LeaveChecksumToCaller();
  void FinishWithChecksum(std::uint32_t checksum);

private:
  void WriteBuffer(qint64 count);
  void Deflate(int flush);
  int FLevel;
  bool FCallerChecksum = false;
  bool FFinished = false;
};

class TDecompressionStream final : public TCustomZlibStream {
public:
  explicit TDecompressionStream(QIODevice *source);
  ~TDecompressionStream();
  // The number of bytes produced; fewer than Count only at the end of the source.
  qint64 Read(void *buffer, qint64 count);
  qint64 Write(const void *buffer, qint64 count);
  qint64 Seek(qint64 offset, TSeekOrigin origin);
  qint64 Position() const { return qint64(FZRec.total_out); }
  // The zlib stream has ended with a valid checksum, or, after
  // LeaveChecksumToCaller, has ended.
  bool Finished() const { return FEnded; }
  // Inflates without the checksum, which takes a good part of the time: the
  // caller computes the Adler-32 of what it reads (on another thread, say)
  // and compares it with StoredChecksum once the stream has finished. Before
  // the first Read.
  void LeaveChecksumToCaller();
  std::uint32_t StoredChecksum() const;

private:
  bool FEnded = false;
  // The last bytes of the input before the current buffer, for a checksum
  // that straddles two reads.
  unsigned char FTail[4] = {};
};

// zlib's Adler-32 of Count bytes at Data, continuing Adler (1 to start), a
// few times as fast as zlib's own on the large blocks of a save or a load.
std::uint32_t Adler32(std::uint32_t adler, const std::uint8_t *data, std::size_t count);

// A text value compressed behind the fixed marker, and back. DecompressText
// returns a text without the marker unchanged.
void CompressText(const QByteArray &text, QByteArray &packed);
void DecompressText(const QByteArray &packed, QByteArray &text);
// The same for a fixed-size buffer; a plain text ends at the first zero byte.
void DecompressTextBuffer(const void *buffer, int size, QByteArray &text);

// The marker in front of every compressed text value.
extern const char kCompressedTextMarker[39];
