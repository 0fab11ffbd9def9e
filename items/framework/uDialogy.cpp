#include "items/framework/uDialogy.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QVBoxLayout>

void RozvrhniDialog(QDialog &Dialog, std::initializer_list<QWidget *> Radky, QPushButton *OK, QPushButton *Storno) {
  OK->setDefault(true);
  QObject::connect(OK, &QPushButton::clicked, &Dialog, &QDialog::accept);
  QObject::connect(Storno, &QPushButton::clicked, &Dialog, &QDialog::reject);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(OK);
  tlacitka->addWidget(Storno);
  auto *layout = new QVBoxLayout(&Dialog);
  layout->setContentsMargins(12, 12, 12, 12);
  for (QWidget *radek : Radky)
    layout->addWidget(radek);
  layout->addSpacing(8);
  layout->addLayout(tlacitka);
}

bool InputQuery(QWidget *Parent, const QString &Caption, const QString &Prompt, QString &Value) {
  QInputDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("InputQuery"));
  dialog.setWindowTitle(Caption);
  dialog.setLabelText(Prompt);
  dialog.setTextValue(Value);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Storno"));
  if (dialog.exec() != QDialog::Accepted)
    return false;
  Value = dialog.textValue();
  return true;
}
