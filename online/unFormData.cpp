/*
 * Assembles a multipart form as finished bytes. Each added part goes straight to the end of FParts
 * behind the boundary, and Body only appends the closing line, so it can be called repeatedly. The
 * boundary is fixed at construction, which keeps ContentType and Body in agreement.
 */
#include "online/unFormData.h"

#include <QUuid>

namespace {

// Quotes inside a field or file name would end the header value early.
QByteArray QuotedName(const QString &Name) {
  QByteArray bytes = Name.toUtf8();
  bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
  return '"' + bytes + '"';
}

} // namespace

// Data is not searched for the boundary; 32 random hex digits make a clash practically impossible.
TMultipartFormData::TMultipartFormData() : FBoundary("--------" + QUuid::createUuid().toByteArray(QUuid::Id128)) {}

void TMultipartFormData::AddPart(const QByteArray &Disposition, const QByteArray &ContentType, const QByteArray &Data) {
  FParts += "--" + FBoundary + "\r\n";
  FParts += "Content-Disposition: form-data; " + Disposition + "\r\n";
  if (!ContentType.isEmpty())
    FParts += "Content-Type: " + ContentType + "\r\n";
  // The empty line ends the headers; the last line break belongs to the next boundary, not to
  // Data.
  FParts += "\r\n" + Data + "\r\n";
}

void TMultipartFormData::AddFormField(const QString &Name, const QString &Value) {
  AddPart("name=" + QuotedName(Name), QByteArray(), Value.toUtf8());
}

void TMultipartFormData::AddTextPart(const QString &Name, const QString &Value, bool ASecret) {
  AddPart("name=" + QuotedName(Name), "text/plain; charset=utf-8", Value.toUtf8());
  // Once set, the mark stays, whatever fields follow.
  FSecret = FSecret || ASecret;
}

void TMultipartFormData::AddFile(const QString &Name, const QString &FileName, const QByteArray &Data,
                                 const QString &ContentType) {
  AddPart("name=" + QuotedName(Name) + "; filename=" + QuotedName(FileName), ContentType.toLatin1(), Data);
}

QByteArray TMultipartFormData::ContentType() const { return "multipart/form-data; boundary=" + FBoundary; }

QByteArray TMultipartFormData::Body() const { return FParts + "--" + FBoundary + "--\r\n"; }
