#pragma once
// An information strip: a system icon and a word-wrapped caption inside a
// rounded light-blue frame.

#include <QString>
#include <QWidget>

class QLabel;

enum TInfoType { itInformation, itWarning, itError };

class TInfoPanel : public QWidget {
  Q_OBJECT
public:
  explicit TInfoPanel(QWidget *parent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &Value);
  TInfoType InfoType() const { return FInfoType; }
  void SetInfoType(TInfoType Value);
  // The strip and its icon show and hide together; nothing is painted while
  // the flag is off.
  bool Visible() const { return FVisible; }
  void setVisible(bool visible) override;

  // The 16 x 16 icon; owned by the strip.
  QLabel *Image() const { return FImage; }

  static constexpr QRgb FrameColor = 0xA6CAF0;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void LoadIcon();

  QString FCaption;
  TInfoType FInfoType = itInformation;
  bool FVisible = true;
  QLabel *FImage = nullptr;
};
