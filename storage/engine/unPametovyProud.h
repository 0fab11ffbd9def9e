#pragma once
// The memory stream that carries RTF between the report code and the
// rich-text controls; it grows in steps of 256 KiB.

#include <QString>
#include <cstdint>
#include <vector>

class QIODevice;

class TTurboStream {
public:
  static constexpr int kStep = 262144;

  TTurboStream();
  std::int32_t Read(void *buffer, std::int32_t count);
  std::int32_t Write(const void *buffer, std::int32_t count);
  // Origin 0 from the beginning, 1 from the position, 2 from the end; the
  // position is not clamped.
  std::int32_t Seek(std::int32_t offset, std::int16_t origin);
  void SaveToFile(const QString &fileName);
  void SaveToStream(QIODevice &stream);

  std::int32_t Size() const { return FSize; }
  std::int32_t Position() const { return FPosition; }
  // The content: the first Size bytes of Data.
  const std::uint8_t *Data() const { return FData.data(); }
  std::size_t Capacity() const { return FData.size(); }

private:
  std::int32_t FSize = 0;
  std::int32_t FPosition = 0;
  std::vector<std::uint8_t> FData;
};
