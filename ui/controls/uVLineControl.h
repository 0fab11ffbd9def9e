#pragma once
// A one-pixel vertical line: the margin lines over the description page and
// the guide line that follows a ruler marker being dragged.

#include <QColor>
#include <QWidget>

class TVLineControl : public QWidget {
  Q_OBJECT
public:
  explicit TVLineControl(QWidget *parent = nullptr);

  // The line's colour.
  QColor Color() const { return FColor; }
  void SetColor(const QColor &Value);
  // The pen style as the windows name it: 0 solid, 1 dashed, 2 dotted,
  // 3 dash-dot, 4 dash-dot-dot, 5 none; anything else is solid.
  int Tag() const { return FTag; }
  void SetTag(int Value);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor FColor = Qt::black;
  int FTag = 0;
};
