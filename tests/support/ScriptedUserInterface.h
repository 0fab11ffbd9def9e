#pragma once
// The user-interface service of the tests: records what would have been shown
// and answers message boxes with preset results. An error or warning box
// fails the test unless the test announced it (ExpectMessage). It also stands
// in for the messages window, recording every message added.

#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unUserInterface.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

class TScriptedUserInterface final : public IUserInterface {
public:
  struct TShownMessage {
    QString Text;
    QString Caption;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    int DefaultButton;
  };
  struct TMessage {
    int IdPolozky;
    QString Text;
    TTypZpravy Typ;
  };

  // Installs itself as the service and as the messages window; the previous
  // ones come back on destruction.
  TScriptedUserInterface();
  ~TScriptedUserInterface() override;

  // The next message boxes answer these results in order; after them a box
  // answers its default button, else OK, Yes or Cancel, whichever it has.
  void Answer(std::initializer_list<int> results);

  // Announces that the test shows Times boxes of Type whose text contains
  // Text (any text of the type when empty); the test fails when they do not
  // come. The announcement holds for the running test, whichever service
  // shows the box.
  static void ExpectMessage(TMsgDlgType type, const QString &text = {}, int times = 1);

  int MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                 int defaultButton = -1) override;
  void ErrorSound() override;
  void SetCursor(TCursor cursor) override;
  void Progress(int position, int max, const QString &text) override;
  int ScreenPixelsPerInch() override { return PixelsPerInch; }
  bool ReadClipboard(const QString &mimeType, QByteArray &data) override;
  void WriteClipboard(const QString &mimeType, const QByteArray &data) override;

  QList<TShownMessage> Shown;
  // Every message added to the messages window, in order.
  QList<TMessage> Messages;
  int ErrorSounds = 0;
  int PixelsPerInch = 96;
  // The fake clipboard: data by MIME type.
  QMap<QString, QByteArray> Clipboard;
  // Cursors set, in order; set from the GUI thread only, read under the lock.
  QList<TCursor> Cursors() const;

private:
  class TMessagesWindow final : public IOknoZpravy {
  public:
    explicit TMessagesWindow(QList<TMessage> &Record) : FRecord(Record) {}
    int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) override;
    void AktualizujZpravy() override {}
    void ZobrazZpravy(int) override {}
    void OdstranZpravy() override { FZpravy.clear(); }
    const TZpravy &Zpravy() const override { return FZpravy; }

  private:
    QList<TMessage> &FRecord;
    TZpravy FZpravy;
  };

  TMessagesWindow FMessagesWindow{Messages};
  IOknoZpravy *FPreviousMessagesWindow;
  QList<int> FAnswers;
  mutable QMutex FCursorMutex;
  QList<TCursor> FCursors;
  IUserInterface *FPrevious;
};
