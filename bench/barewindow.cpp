// The yardstick of the start-up benchmark: a Qt widget window that shows
// nothing, built with the same compiler and flags as the program. It ends as
// soon as its window has been shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 768);
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
