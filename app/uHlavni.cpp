#include "app/uHlavni.h"

#include <QMdiArea>

THlavniOkno::THlavniOkno(QWidget *parent) : QMainWindow(parent), FMDIArea(new QMdiArea(this)) {
  setObjectName(QStringLiteral("HlavniOkno"));
  setCentralWidget(FMDIArea);
  resize(1024, 720);
  AktualizujTitulek();
}

void THlavniOkno::AktualizujTitulek() {
  const QString program = QStringLiteral("Valmira 7.13.7");
  setWindowTitle(JmenoSouboru.isEmpty() ? program : program + QStringLiteral(" - ") + JmenoSouboru);
}
