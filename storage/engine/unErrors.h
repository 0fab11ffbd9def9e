#pragma once
// Exceptions that stop an operation. Each carries the Czech message that the
// application's default handler shows.

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
  explicit Exception(QString message);
  const QString &Message() const noexcept { return FMessage; }
  const char *what() const noexcept override;

private:
  QString FMessage;
  QByteArray FUtf8;
};

// Reading or writing a file failed (missing, locked, disk full, read past the end).
class EInOutError : public Exception {
public:
  using Exception::Exception;
};

class EFileException : public Exception {
public:
  using Exception::Exception;
};

// A working file whose tables or entries do not hold together, or a missing
// entry read without a default.
class EVAIOEngineError : public Exception {
public:
  using Exception::Exception;
};

class EZlibError : public Exception {
public:
  using Exception::Exception;
};
class ECompressionError : public EZlibError {
public:
  using EZlibError::EZlibError;
};
class EDecompressionError : public EZlibError {
public:
  using EZlibError::EZlibError;
};

// The message of every damaged document, working file or compressed value.
QString DamagedFileMessage();

class QIODevice;

// Why a file operation on Device just failed, in Czech: the system's reason
// (errno) where it is known, else the device's own. Call it right after the
// failed call, before anything else can change errno.
QString FileErrorReason(const QIODevice &Device);
// The reason for the system error code Errno; empty for an unknown one.
QString SystemErrorReason(int Errno);
