#pragma once
// The numeric-input operations that take the value controls: a number or an
// expression into a value edit, a number or a text into a value grid cell,
// the Kp adjustment check of an edit and the commit of the focused input of
// the active item window.

#include "storage/document/uRozhraniOken.h" // ActiveItemWindow

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TEditV;
class TStringGridV;

// Value := Value; the text is the whole number (truncated) when AsInteger.
void SetEditNumber(TEditV *Edit, std::uint8_t Decimals, bool AsInteger, double Value);
// An invalid or negative expression leaves the edit as it was; the error has been shown.
void SetEditExpression(TEditV *Edit, const QString &Text);
void SetGridNumber(TStringGridV *Grid, std::uint8_t Decimals, int Col, int Row, double Value);
// (Col, Row) and (Col + 1, Row).
void SetGridNumberTwoColumns(TStringGridV *Grid, std::uint8_t Decimals, int Col, int Row, double Value);
// The hidden value becomes 0 whatever the text; an expression takes the document's separator.
void SetGridCellText(TStringGridV *Grid, const QString &Text, int Col, int Row);

// Outside the decree's limit the edit takes the focus and the plain
// Exception is raised; the edit keeps its value.
void CheckKpAdjustmentLimit(TEditV *Edit);

// Leaves the focused edit, combo box or grid of the active item window so
// that its exit validation runs. False when a validator took the focus back.
bool CommitActiveItemInput();
