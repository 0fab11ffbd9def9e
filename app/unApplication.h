#pragma once
// The application object: its notify is the program's default exception
// handler, so no exception crosses the event loop.

#include <QApplication>

class TValmiraApplication : public QApplication {
  Q_OBJECT
public:
  TValmiraApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};
