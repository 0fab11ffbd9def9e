#include "app/uHlavni.h"

#include "items/framework/fmOknoZpravy.h"
#include "items/framework/uInf.h"
#include "items/framework/uParagrafy.h"
#include "storage/document/uRozhraniOken.h"

#include <QFontMetrics>
#include <QMdiArea>

THlavniOkno::THlavniOkno(QWidget *parent)
    : QMainWindow(parent), FMDIArea(new QMdiArea(this)), FOknoZpravy(new TOknoZpravy(this)),
      FParagrafy(new TParagrafy(this)), FInformace(new TInformace(this)) {
  setObjectName(QStringLiteral("HlavniOkno"));
  setCentralWidget(FMDIArea);
  resize(1024, 720);
  AktualizujTitulek();
  ::OknoZpravy = FOknoZpravy;
  ::Paragrafy = FParagrafy;
  TitleTextWidthPixels = [this](const QString &Text) { return fontMetrics().horizontalAdvance(Text); };
}

THlavniOkno::~THlavniOkno() {
  if (::OknoZpravy == FOknoZpravy)
    ::OknoZpravy = nullptr;
  if (::Paragrafy == FParagrafy)
    ::Paragrafy = nullptr;
  TitleTextWidthPixels = nullptr;
}

void THlavniOkno::AktualizujTitulek() {
  const QString program = QStringLiteral("Valmira 7.13.7");
  setWindowTitle(JmenoSouboru.isEmpty() ? program : program + QStringLiteral(" - ") + JmenoSouboru);
}
