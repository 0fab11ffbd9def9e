#pragma once
// The user-interface service on Qt Widgets.

#include "storage/engine/unUserInterface.h"

#include <QList>

class TQtUserInterface final : public IUserInterface {
public:
  int MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                 int defaultButton = -1) override;
  void ErrorSound() override;
  void SetCursor(TCursor cursor) override;
  void Progress(int position, int max, const QString &text) override;
  int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) override;
  void StoreAllItemWindows() override;
  int ScreenPixelsPerInch() override;
  bool ReadClipboard(const QString &mimeType, QByteArray &data) override;
  void WriteClipboard(const QString &mimeType, const QByteArray &data) override;

  struct TZprava {
    int IdPolozky;
    QString Text;
    TTypZpravy Typ;
  };
  // Until the messages window exists, the messages are kept here.
  const QList<TZprava> &Zpravy() const { return FZpravy; }

private:
  QList<TZprava> FZpravy;
  bool FBusy = false;
};

// The caption of a message box of that type when the caller gives none.
QString DefaultCaption(TMsgDlgType type);
// The text as the box shows it: the leading line break of the program's
// messages is dropped.
QString MessageBoxText(const QString &text);
