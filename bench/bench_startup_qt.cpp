// The floor of the start: the least a Qt Widgets program does before its
// window shows (the application object, the platform, the fonts, a main
// window with a menu bar and a status bar), linked like the program itself
// and ended the same way once the window shows. What the program's start
// costs above this is its own.

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Projekt"));
  window.statusBar()->showMessage(QStringLiteral("Připraven"));
  window.resize(800, 600);
  window.show();
  QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
