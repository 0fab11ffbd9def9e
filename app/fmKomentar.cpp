#include "app/fmKomentar.h"

#include "persistence/uPolePopisu.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unRozvrzeni.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TKomentar::TKomentar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      edPopis(new TRichEditEx(this)), cbUzivatelskaVolba1(new QCheckBox(this)),
      btZavrit(new QPushButton(QStringLiteral("Zavřít"), this)) {
  setObjectName(QStringLiteral("Komentar"));
  edPopis->setObjectName(QStringLiteral("edPopis"));
  cbUzivatelskaVolba1->setObjectName(QStringLiteral("cbUzivatelskaVolba1"));
  cbUzivatelskaVolba1->hide();
  resize(680, 460);
  auto *spodek = new QHBoxLayout;
  spodek->addWidget(cbUzivatelskaVolba1);
  spodek->addStretch(1);
  spodek->addWidget(btZavrit);
  auto *okno = new QVBoxLayout(this);
  okno->addWidget(edPopis, 1);
  okno->addLayout(spodek);
  connect(btZavrit, &QPushButton::clicked, this, &QDialog::accept);
  SetMakraStrana(false);
}

void TKomentar::SetMakraStrana(bool Value) {
  FMakraStrana = Value;
  TTextMacroOptions volby;
  volby.PageNumbers = Value;
  QString makra;
  BuildTextMacroList(volby, makra);
  edPopis->SetMacros(makra.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
}

void TKomentar::ZobrazKomentar(QString &Text, const QString &Title) {
  setWindowTitle(Title);
  LoadRtfIntoRichEdit(*edPopis, ToCp1250(Text));
  InitDescriptionEditor(*edPopis);
  edPopis->setFocus(Qt::OtherFocusReason);
  exec();
  Text = FromCp1250(GetRichEditRtf(*edPopis));
}
