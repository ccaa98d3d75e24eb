// The yardstick of the start-up benchmark: a Qt widget window that shows
// nothing, built with the same compiler and flags as the program. Once its
// window has been shown it says "ready" on standard output, as the program
// does, and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 768);
  window.show();
  QTimer::singleShot(0, &app, [] {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  return app.exec();
}
