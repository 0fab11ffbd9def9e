#pragma once
// A multipart form ("multipart/form-data") built by the caller of a form post.
// It is kept as bytes, so a redirected post sends the very same form again.

#include <QByteArray>
#include <QString>

class TMultipartFormData {
public:
  TMultipartFormData();

  // A text field; Value travels as UTF-8.
  void AddFormField(const QString &Name, const QString &Value);
  // A text field sent as "text/plain; charset=utf-8". A secret (a password)
  // marks the whole form: it is never posted anywhere but where it was sent.
  void AddTextPart(const QString &Name, const QString &Value, bool ASecret = false);
  bool HoldsSecret() const { return FSecret; }
  // A file field with its bytes.
  void AddFile(const QString &Name, const QString &FileName, const QByteArray &Data,
               const QString &ContentType = QStringLiteral("application/octet-stream"));

  // The value of the request's "Content-Type" header.
  QByteArray ContentType() const;
  // The body: every part and the closing boundary.
  QByteArray Body() const;
  const QByteArray &Boundary() const { return FBoundary; }

private:
  void AddPart(const QByteArray &Disposition, const QByteArray &ContentType, const QByteArray &Data);

  QByteArray FBoundary;
  QByteArray FParts;
  bool FSecret = false;
};
