#pragma once

#include <QApplication>

namespace mirvel {

// The application object. A database statement that fails while an event is
// handled abandons that handler: ActionAbandoned lets the main window put a
// half-done run and its page back in order, the text is shown in the standard
// error box and the program goes on.
class MirvelApplication final : public QApplication {
  Q_OBJECT
 public:
  MirvelApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // What a failed handler leaves: ActionAbandoned, then the error box.
  static void ReportFailure(const QString& text);
  // The standard error box; tests replace it to see what would be shown.
  static void ShowErrorBox(const QString& text);
  using ErrorSink = void (*)(const QString& text);
  static void SetErrorSink(ErrorSink sink);
  // Once the session has ended (the databases closed, the program on its way
  // out), failures of the handlers still unwinding are written to standard
  // error only.
  static void SetSessionEnded(bool ended);
  static bool SessionEnded();

 Q_SIGNALS:
  // A handler was abandoned by a failure; emitted before the error box.
  void ActionAbandoned();
};

// A message that ends the program: written to standard error and shown in a
// plain message box (unless MIRVEL_UNATTENDED is set, for scripts and tests).
void ShowFatalMessage(const QString& text, const QString& detail = QString());

// Applies the program-wide look: Tahoma (East European) as the window font.
void ApplyProgramFont(QApplication& app);

}  // namespace mirvel
