/*
 * Turns failures thrown out of event handlers into one report: notify catches database errors and
 * standard exceptions, and ReportFailure emits ActionAbandoned and then shows the error box. Once
 * the session has ended, ReportFailure only writes to standard error. The error box writes to
 * standard error, then hands the text to an installed sink if there is one, and otherwise opens a
 * message box unless MIRVEL_UNATTENDED is set. Two file-level globals hold the sink and the
 * session flag that these static methods share.
 */
#include "app/mirvelapplication.h"

#include <QFont>
#include <QMessageBox>

#include <cstdio>
#include <exception>

#include "store/store.h"

namespace mirvel {
namespace {

// Null until SetErrorSink installs one; while null, ShowErrorBox falls back to the message box.
MirvelApplication::ErrorSink g_error_sink = nullptr;
bool g_session_ended = false;

// Any non-empty value of the variable counts as set.
bool Unattended() { return !qEnvironmentVariableIsEmpty("MIRVEL_UNATTENDED"); }

}  // namespace

MirvelApplication::MirvelApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Mirvel"));
  setApplicationVersion(QStringLiteral("1.0"));
}

bool MirvelApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const DbError& e) {
    ReportFailure(e.text());
  } catch (const std::exception& e) {
    ReportFailure(QString::fromLocal8Bit(e.what()));
  }
  // Only reached after a caught failure, so the event is reported as not handled.
  return false;
}

void MirvelApplication::ReportFailure(const QString& text) {
  if (g_session_ended) {
    std::fprintf(stderr, "Mirvel: %s\n", text.toLocal8Bit().constData());
    return;
  }
  // The cast gives null when the application object is not a MirvelApplication; the signal is then
  // skipped and only the box is shown.
  if (auto* app = qobject_cast<MirvelApplication*>(QCoreApplication::instance())) Q_EMIT app->ActionAbandoned();
  ShowErrorBox(text);
}

void MirvelApplication::SetSessionEnded(bool ended) { g_session_ended = ended; }

bool MirvelApplication::SessionEnded() { return g_session_ended; }

void MirvelApplication::SetErrorSink(ErrorSink sink) { g_error_sink = sink; }

void MirvelApplication::ShowErrorBox(const QString& text) {
  std::fprintf(stderr, "Mirvel: %s\n", text.toLocal8Bit().constData());
  if (g_error_sink) {
    g_error_sink(text);
    return;
  }
  if (Unattended()) return;
  QMessageBox::critical(nullptr, QStringLiteral("Mirvel"), text);
}

void ShowFatalMessage(const QString& text, const QString& detail) {
  std::fprintf(stderr, "Mirvel: %s\n", text.toLocal8Bit().constData());
  if (!detail.isEmpty()) std::fprintf(stderr, "Mirvel: %s\n", detail.toLocal8Bit().constData());
  std::fflush(stderr);
  if (Unattended()) return;
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Mirvel"), text, QMessageBox::Ok);
  box.exec();
}

void ApplyProgramFont(QApplication& app) {
  QFont font(QStringLiteral("Tahoma"), 9);
  font.setStyleHint(QFont::SansSerif);
  app.setFont(font);
}

}  // namespace mirvel
