#include "app/program.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QScreen>

#include <cstdio>

#include "app/commandchannel.h"
#include "app/mirvelapplication.h"
#include "app/sessionsignals.h"
#include "app/singleinstance.h"
#include "app/tform1.h"

namespace mirvel {

int RunProgram(int argc, char** argv) {
  // The program sets its own fonts, colours and pictures: the desktop's theme
  // (and the icon theme lookups it brings) would only slow the start.
  QApplication::setDesktopSettingsAware(false);
  MirvelApplication app(argc, argv);
  ApplyProgramFont(app);
  // Qt's own dialogs (printing, file choice) speak Slovak as well.
  QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qt_texts);
  }

  // Before the first database is attached: the engine's own handlers then
  // come after these. Until the main window exists, the end of the session
  // only closes a message box that waits for a click.
  SessionSignals session;
  session.Install();
  auto before_window =
      QObject::connect(&session, &SessionSignals::Received, &app, [] { QCoreApplication::exit(1); });

  SingleInstance guard;
  if (!guard.Acquire()) {
    ShowFatalMessage(QStringLiteral("Program Mirvel je už spustený!"));
    SingleInstance::WakeRunningInstance();
    return 1;
  }

  TForm1 form;
  QString message;
  QString detail;
  if (!form.Create(&message, &detail)) {
    ShowFatalMessage(message, detail);
    return 1;
  }
  form.CreateSecondaryWindows();
  app.setWindowIcon(QIcon(form.ProgramFolder() + QStringLiteral("mirvel.png")));
  guard.Listen();
  QObject::connect(&guard, &SingleInstance::WakeUp, &form, &TForm1::Wake);
  // A logout, a shutdown, Ctrl+C or a closed terminal ends the session as the
  // close request does, without asking.
  QObject::disconnect(before_window);
  QObject::connect(&session, &SessionSignals::Received, &form, &TForm1::EndSession);
  if (!qEnvironmentVariableIsEmpty("MIRVEL_COMMANDS")) new CommandChannel(&form, &form);

  form.resize(1024, 768);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    form.move(screen->availableGeometry().center() - QPoint(form.width() / 2, form.height() / 2));
  }
  // For smoke checks and the start-up benchmark: say "ready" on standard
  // output and end as soon as the window is ready.
  if (!qEnvironmentVariableIsEmpty("MIRVEL_QUIT_AFTER_START")) {
    QObject::connect(
        &form, &TForm1::FirstShowFinished, &app,
        [] {
          std::fputs("ready\n", stdout);
          std::fflush(stdout);
          QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
  }
  form.show();
  return app.exec();
}

}  // namespace mirvel
