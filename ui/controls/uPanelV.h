#pragma once
// Flat panels of the item windows and the dotted page-break line of the
// report editor.

#include <QColor>
#include <QFrame>
#include <QString>
#include <QWidget>

// A plain rectangle of its colour: no bevel, border or caption.
class TPanelV : public QFrame {
  Q_OBJECT
public:
  explicit TPanelV(QWidget *parent = nullptr);

  QColor Color() const;
  void SetColor(const QColor &Value);
  // Kept for the windows that name their panels; never drawn.
  QString Caption;

protected:
  void paintEvent(QPaintEvent *event) override;
};

// A thin control showing a dotted grey line along its top edge.
class TLineControl : public QWidget {
  Q_OBJECT
public:
  explicit TLineControl(QWidget *parent = nullptr);

  static constexpr QRgb LineColor = 0xC0C0C0;

protected:
  void paintEvent(QPaintEvent *event) override;
};
