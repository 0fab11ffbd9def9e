#pragma once
// The application object: its notify is the program's default exception
// handler, so no exception crosses the event loop. It speaks Czech from the
// start: Qt's own dialogs and the calendar use Czech texts and the Czech locale,
// and every window carries the program's icon.

#include <QApplication>
#include <QTranslator>

class TValmiraApplication : public QApplication {
  Q_OBJECT
public:
  TValmiraApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;

private:
  QTranslator FQtPreklad;
};

// Loads Qt's Czech catalogue of the installed translations into Translator and
// installs it; false when the system has no such catalogue (the dialogs stay
// in English then).
bool NactiPrekladQt(QTranslator &Translator);

// The program's icon in all its sizes.
QIcon IkonaProgramu();
