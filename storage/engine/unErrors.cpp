#include "storage/engine/unErrors.h"

Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

const char *Exception::what() const noexcept { return FUtf8.constData(); }

QString DamagedFileMessage() { return QStringLiteral("Datový soubor je poškozen !"); }
