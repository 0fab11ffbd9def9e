#pragma once
// The messages window "Zprávy": the warnings and notes that the calculation,
// the report generators and the decree conversion collect about items,
// grouped under the heading of the run that found them (the latest run on
// top). The list is the open document's; the document store saves it.

#include "storage/document/uRozhraniOken.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// Where the messages window first shows: its Size at the bottom of WorkArea,
// never above the work area's top, within Screen (all in global coordinates).
// With the window system's Frame around it, the frame is what stays within
// them; the result is the client area inside the frame.
QRect PolohaOknaZprav(const QRect &WorkArea, const QRect &Screen, const QSize &Size, const QMargins &Frame = {});

class TOknoZpravy final : public QMainWindow, public IOknoZpravy {
  Q_OBJECT
public:
  explicit TOknoZpravy(QWidget *parent = nullptr);

  int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) override;
  void AktualizujZpravy() override;
  void ZobrazZpravy(int indexZpravy) override;
  void OdstranZpravy() override;
  const TZpravy &Zpravy() const override { return FZpravy; }
  // The entries the message array holds: 32 after OdstranZpravy, 32 more
  // whenever it is full.
  int Kapacita() const { return FKapacita; }

  // Brings the window to the front.
  void PrenesDopredu();

  // Selects the item with the table id in the project window and, when that
  // window is the active and enabled child, gives it the focus; false when
  // the item is not there. The main window installs it with the project window.
  std::function<bool(int TableId)> VyberPolozku;

  void meVybratPolozkuClick();
  void meOdstranitZpravuClick();
  void meOdstranitVsechnyClick();

  QTreeWidget *lvZpravy;
  QStatusBar *sbStatusBar;
  QAction *meVybratPolozku;
  QAction *meOdstranitZpravu;
  QAction *meOdstranitVsechny;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  // The message of the selected row, -1 when no message row is selected.
  int VybranaZprava() const;

  TZpravy FZpravy;
  int FKapacita = 0;
  // The group of the last heading was shown at the end of its run.
  bool FSkupinaUzavrena = false;
  // Placed once in the main window's work area; later the user's place stays.
  bool FUmisteno = false;
};
