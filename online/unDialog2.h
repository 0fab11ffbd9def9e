#pragma once
// The download progress dialog: what is being downloaded, the bytes received
// so far and a cancel button that asks first. Made once at start-up and
// reused; its user shows it modeless and hides it again.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TDialog2 final : public QDialog {
  Q_OBJECT
public:
  explicit TDialog2(QWidget *Parent = nullptr);
  ~TDialog2() override;

  // Prepares a download of AMax bytes described by ACaption.
  void Init(const QString &ACaption, int AMax);
  void btCancelClick();

  QLabel *Image1;
  QLabel *laInfo;
  QProgressBar *pbInfo;
  QPushButton *btCancel;
  // The user confirmed stopping the download.
  bool Cancel = false;

protected:
  // Escape asks as the cancel button does; the dialog's user hides it.
  void reject() override { btCancelClick(); }
};

// The one instance, set while it lives.
extern TDialog2 *Dialog2;
