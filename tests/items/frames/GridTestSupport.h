#pragma once
// Typing into a value grid and its editors as a user would.

#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

inline void Pockej() {
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

inline void KlikBunka(TStringGridV *Grid, int Col, int Row) {
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(Grid->Model().index(Row, Col)).center());
  Pockej();
}

// Types Text into the focused box in place of what it shows.
inline void PisDoFokusu(const QString &Text) {
  auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_NE(edit, nullptr) << "no text box has the focus";
  edit->selectAll();
  for (const QChar ch : Text) {
    if (ch.unicode() < 0x80) {
      QTest::keyClick(edit, ch.toLatin1());
    } else {
      QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(edit, &stisk);
    }
  }
}

// Akce works the modal Dialog once it shows and must close it; a dialog left
// open fails the test and is closed. Call it just before the dialog's exec.
inline void BehemModalu(QDialog &Dialog, const std::function<void()> &Akce) {
  QTimer::singleShot(0, &Dialog, [&Dialog, Akce] {
    if (!QTest::qWaitForWindowActive(&Dialog))
      ADD_FAILURE() << "the dialog is not active";
    Pockej();
    Akce();
    if (Dialog.isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      Dialog.QDialog::done(QDialog::Rejected);
    }
  });
}
