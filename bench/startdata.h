#pragma once

// The data folder the start-up benchmarks start the program on: a copy of the
// databases of this build, with automatic login so that the first window is
// the main window and no login window waits for a click.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace mirvel::bench {

struct StartData {
  QTemporaryDir data;
  QTemporaryDir runtime;

  // `env` with the variables that point the program at this folder.
  QProcessEnvironment ProgramEnvironment(QProcessEnvironment env) const {
    env.insert(QStringLiteral("MIRVEL_DATA_DIR"), data.path());
    env.insert(QStringLiteral("MIRVEL_UNATTENDED"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return env;
  }

  StartData() {
    const QString build = QStringLiteral(MIRVEL_BENCH_BUILD_DIR);
    for (const char* name : {"config.fdb", "data.fdb"})
      QFile::copy(build + QStringLiteral("/db/") + QLatin1String(name),
                  data.path() + QLatin1Char('/') + QLatin1String(name));
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                           QStringLiteral("-password"), QStringLiteral("mirvel"),
                                           data.path() + QStringLiteral("/config.fdb")});
    isql.write("INSERT INTO settings (id_name,id_type,c_value) VALUES ('CHBLogin',2,'1'); COMMIT;\n");
    isql.closeWriteChannel();
    isql.waitForFinished();
  }
};

}  // namespace mirvel::bench
