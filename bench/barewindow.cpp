// The yardstick of the start-up benchmarks: a Qt widget window that shows
// nothing, built with the same compiler and flags as the program. Once its
// window has been shown it says "ready" on standard output, as the program
// does, and ends (with --stay it stays until it is ended).
// With --attach FOLDER it first attaches data.fdb and config.fdb of FOLDER
// as the program does: the floor of any start that opens both files before
// its window shows.
#include <QApplication>
#include <QSqlDatabase>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype attach = args.indexOf(QStringLiteral("--attach"));
  if (attach > 0 && attach + 1 < args.size()) {
    for (const char* file : {"data.fdb", "config.fdb"}) {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QLatin1String(file));
      db.setDatabaseName(args.at(attach + 1) + QLatin1Char('/') + QLatin1String(file));
      db.setUserName(QStringLiteral("SYSDBA"));
      db.setPassword(QStringLiteral("mirvel"));
      db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
      if (!db.open()) {
        std::fprintf(stderr, "%s: cannot attach\n", file);
        return 1;
      }
    }
  }
  QWidget window;
  window.resize(1024, 768);
  window.show();
  if (!args.contains(QStringLiteral("--stay"))) {
    QTimer::singleShot(0, &app, [] {
      std::fputs("ready\n", stdout);
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }
  return app.exec();
}
