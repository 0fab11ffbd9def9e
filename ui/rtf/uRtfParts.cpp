/*
 * Defaults construction, destruction and moves out of line, where QTextDocument is complete.
 */
#include "ui/rtf/uRtf.h"

#include <QTextDocument>

TRtfParts::TRtfParts() = default;
TRtfParts::~TRtfParts() = default;
TRtfParts::TRtfParts(TRtfParts &&) noexcept = default;
TRtfParts &TRtfParts::operator=(TRtfParts &&) noexcept = default;
